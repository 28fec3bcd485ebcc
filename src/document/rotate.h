#pragma once

// A quarter-turn rotation in degrees: always 0, 90, 180 or 270 in use.
class Rotate
{
public:
    enum RotateAngle
    {
        Angle0 = 0,
        Angle90 = 1,
        Angle180 = 2,
        Angle270 = 3
    };

    Rotate() = default;
    explicit Rotate(int degrees) : angle(degrees) {}

    static int toAngle(int step);
    static int fromAngle(int degrees);
    // Only 0, 90, 180 and 270 survive; everything else read from a file becomes 0.
    static Rotate normalized(int degrees) { return Rotate(toAngle(fromAngle(degrees))); }

    void rotateCW(int step);
    void rotateCCW(int step);

    int degrees() const { return angle; }
    bool operator==(const Rotate& other) const { return angle == other.angle; }
    bool operator!=(const Rotate& other) const { return angle != other.angle; }

private:
    int angle = 0;
};
