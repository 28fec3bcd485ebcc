#!/bin/sh
# Runs one test with a fresh, empty home folder (settings store, caches), so that every run starts
# as a first start and no test ever touches the real user's settings.
home=$1
shift
rm -rf "$home"
mkdir -p "$home/config" "$home/data" "$home/cache"
exec "$@"
