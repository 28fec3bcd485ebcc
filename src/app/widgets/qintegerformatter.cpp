/*
 * Emits format with its lowest-numbered place marker replaced by the value.
 */
#include "qintegerformatter.h"

void QIntegerFormatter::put(int value)
{
    emit provide(format.arg(value));
}
