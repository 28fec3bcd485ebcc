/*
 * Converts between quarter-turn steps and degrees and turns an angle by steps, wrapping it back
 * into range.
 */
#include "rotate.h"

int Rotate::toAngle(int step)
{
    switch (step) {
    case Angle90:
        return 90;
    case Angle180:
        return 180;
    case Angle270:
        return 270;
    default:
        return 0;
    }
}

int Rotate::fromAngle(int degrees)
{
    switch (degrees) {
    case 90:
        return Angle90;
    case 180:
        return Angle180;
    case 270:
        return Angle270;
    default:
        return Angle0;
    }
}

void Rotate::rotateCW(int step)
{
    angle += toAngle(step);
    if (angle > 359)
        angle %= 360;
}

void Rotate::rotateCCW(int step)
{
    angle -= toAngle(step);
    // Example: 0 turned one step left gives -90, then -90 % 360 + 360 = 270.
    if (angle < 0)
        angle = angle % 360 + 360;
}
