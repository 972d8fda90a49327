#include "FaceFigures.h"

using namespace Qt::StringLiterals;

namespace {

constexpr Color Black = 0x00000000;
constexpr Color White = 0x00FFFFFF;
constexpr Color Blue = 0x00FF0000;
constexpr Color Red = 0x000000FF;
constexpr Color Yellow = 0x0000FFFF;
constexpr Color Navy = 0x00400000;
constexpr Color DarkGray = 0x00808080;
constexpr Color LightGray = 0x00C0C0C0;
constexpr Color PaleGray = 0x00E0E0E0;

constexpr bool T = true;
constexpr bool F = false;

ExpectedFace vegas(int ColorMode)
{
    switch (ColorMode) {
    case 1:
        return {{{5681.232, T, Blue, Black},
                 {4522.464, T, Red, Black},
                 {3431.232, T, Red, Black},
                 {2272.464, T, Yellow, Black},
                 {1136.304, T, Yellow, Black},
                 {590.688, F, Yellow, Black}},
                Black};
    case 2:
        return {{{5681.232, T, DarkGray, Black},
                 {4522.464, T, LightGray, Black},
                 {3431.232, T, LightGray, Black},
                 {2272.464, T, PaleGray, Black},
                 {1136.304, T, PaleGray, Black},
                 {590.688, F, PaleGray, Black}},
                Black};
    case 3:
        return {{{5681.232, T, White, Black},
                 {4522.464, T, White, Black},
                 {3431.232, T, White, Black},
                 {2272.464, T, White, Black},
                 {1136.304, T, White, Black},
                 {590.688, F, White, Black}},
                Black};
    default:
        // Outlines and their weights stay; the zones have no colour.
        return {{{5681.232, T, Black, Black},
                 {4522.464, T, Black, Black},
                 {3431.232, T, Black, Black},
                 {2272.464, T, Black, Black},
                 {1136.304, T, Black, Black},
                 {590.688, F, Black, Black}},
                Black};
    }
}

ExpectedFace nfaa4(int ColorMode)
{
    switch (ColorMode) {
    case 1:
        return {{{5681.232, T, Black, Black},
                 {4522.464, T, Black, White},
                 {3431.232, T, White, Black},
                 {2272.464, T, White, Black},
                 {1136.304, T, Black, Black},
                 {590.688, F, Black, White}},
                White};
    case 2:
        return {{{5681.232, T, LightGray, Black},
                 {4522.464, T, LightGray, Black},
                 {3431.232, T, White, Black},
                 {2272.464, T, White, Black},
                 {1136.304, T, LightGray, Black},
                 {590.688, F, LightGray, White}},
                White};
    case 3:
        return {{{5681.232, T, White, Black},
                 {4522.464, T, White, Black},
                 {3431.232, T, White, Black},
                 {2272.464, T, White, Black},
                 {1136.304, T, White, Black},
                 {590.688, F, White, Black}},
                Black};
    default:
        return {{{5681.232, F, Black, Black},
                 {4522.464, F, Black, Black},
                 {3431.232, F, Black, Black},
                 {2272.464, F, Black, Black},
                 {1136.304, F, Black, Black},
                 {590.688, F, Black, Black}},
                Black};
    }
}

ExpectedFace nfaa5(int ColorMode)
{
    switch (ColorMode) {
    case 1:
        return {{{4511.232, T, Navy, Navy},
                 {3386.304, T, Navy, White},
                 {2261.232, T, White, White},
                 {1136.304, T, White, Navy}},
                Navy};
    case 2:
        return {{{4511.232, T, LightGray, Black},
                 {3386.304, T, LightGray, Black},
                 {2261.232, T, White, Black},
                 {1136.304, T, White, Black}},
                Black};
    case 3:
        return {{{4511.232, T, White, Black},
                 {3386.304, T, White, Black},
                 {2261.232, T, White, Black},
                 {1136.304, T, White, Black}},
                Black};
    default:
        return {{{4511.232, F, Black, Black},
                 {3386.304, F, Black, Black},
                 {2261.232, F, Black, Black},
                 {1136.304, F, Black, Black}},
                Black};
    }
}

} // namespace

ExpectedFace expectedFace(int TargetType, int ColorMode)
{
    switch (TargetType) {
    case 1:
        return vegas(ColorMode);
    case 2:
        return nfaa4(ColorMode);
    default:
        return nfaa5(ColorMode);
    }
}

QString faceName(int TargetType)
{
    switch (TargetType) {
    case 1:
        return u"Vegas 3-spot"_s;
    case 2:
        return u"NFAA 4-spot"_s;
    default:
        return u"NFAA 5-spot"_s;
    }
}

QString colorModeName(int ColorMode)
{
    switch (ColorMode) {
    case 1:
        return u"colour"_s;
    case 2:
        return u"gray"_s;
    case 3:
        return u"black and white"_s;
    default:
        return u"ColorMode %1"_s.arg(ColorMode);
    }
}
