/*
 * Emits format with its place marker filled by the value, using no minimum width.
 */
#include "qdoubleformatter.h"

void QDoubleFormatter::put(double value)
{
    emit provide(format.arg(value, 0, numberFormat, precision));
}
