#pragma once

// Registers the three photo-service importers with urlHandlerFactory, in the order in which they
// are asked: Flickr, Photobucket, Picasa. Safe to call more than once.
void registerUrlHandlers();
