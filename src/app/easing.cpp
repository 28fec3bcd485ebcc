/*
 * Computes named transition curves from one "in" curve per family, deriving the out, inOut and
 * outIn variants from it by reflection and scaling. names lists "linear" and then every variant of
 * every family; value takes a name apart into a family suffix and a variant prefix. Curves take t
 * in [0, 1] and give progress; Elastic and Back go outside [0, 1] on the way.
 */
#include "easing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

// Four parabola pieces of the same width factor; the first one reaches 1 at t = 1/2.75, and each
// later one dips and rises back to 1. At t = 0.2 the first piece gives 7.5625 * 0.04 = 0.3025.
double bounceOut(double t)
{
    const double k = 7.5625;
    if (t < 1 / 2.75)
        return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

using Curve = double (*)(double);

struct Family
{
    const char* name;
    Curve easeIn;
};

// The "in" curve of each family, in the order of the transition list; out, inOut and outIn derive from it.
const Family families[] = {
    {"Quad", [](double t) { return t * t; }},
    {"Cubic", [](double t) { return t * t * t; }},
    {"Quart", [](double t) { return t * t * t * t; }},
    {"Quint", [](double t) { return t * t * t * t * t; }},
    {"Sine", [](double t) { return 1 - std::cos(t * pi / 2); }},
    {"Expo", [](double t) { return t <= 0 ? 0.0 : std::pow(2.0, 10 * (t - 1)); }},
    {"Circ", [](double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }},
    {"Elastic",
     [](double t) {
         // The ends are set exactly: the formula alone would not give 0 at t = 0.
         if (t <= 0 || t >= 1)
             return t <= 0 ? 0.0 : 1.0;
         const double period = 0.3;
         return -std::pow(2.0, 10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
     }},
    {"Back",
     [](double t) {
         const double s = 1.70158;
         // Dips below 0 for small t before rising to 1 at t = 1; at t = 0.5 it gives 0.25 *
         // (2.70158 * 0.5 - 1.70158) ≈ -0.0877.
         return t * t * ((s + 1) * t - s);
     }},
    {"Bounce", [](double t) { return 1 - bounceOut(1 - t); }},
};

const char* const variants[] = {"easeIn", "easeOut", "easeInOut", "easeOutIn"};

} // namespace

namespace Easing {

QStringList names()
{
    // Linear first, then family by family with the four variants each: 1 + 10 * 4 = 41 names.
    QStringList result{QStringLiteral("linear")};
    for (const Family& family : families)
        for (const char* variant : variants)
            result << QLatin1String(variant) + QLatin1String(family.name);
    return result;
}

bool value(const QString& name, double t, double* result)
{
    // Linear gives t back unchanged, without clamping.
    if (name == QLatin1String("linear")) {
        *result = t;
        return true;
    }
    for (const Family& family : families) {
        if (!name.endsWith(QLatin1String(family.name)))
            continue;
        // What stands before the family name is the variant: "easeOutQuad" leaves "easeOut". No
        // family name is the end of another, so the first family whose suffix matches is the only
        // candidate.
        const QString variant = name.left(name.size() - int(qstrlen(family.name)));
        const Curve in = family.easeIn;
        // Out mirrors in about the centre: for Quad, out(0.25) = 1 - 0.75² = 0.4375.
        const auto out = [in](double x) { return 1 - in(1 - x); };
        // The split variants run the curve on each half at double speed and half height: Quad
        // easeInOut at t = 0.25 gives in(0.5) / 2 = 0.125.
        if (variant == QLatin1String("easeIn"))
            *result = in(t);
        else if (variant == QLatin1String("easeOut"))
            *result = out(t);
        else if (variant == QLatin1String("easeInOut"))
            *result = t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
        else if (variant == QLatin1String("easeOutIn"))
            *result = t < 0.5 ? out(2 * t) / 2 : 0.5 + in(2 * t - 1) / 2;
        else
            return false;
        // A matching family with an unknown prefix already returned false above, so reaching here
        // means result was set.
        return true;
    }
    // No family suffix matched; result is left untouched.
    return false;
}

} // namespace Easing
