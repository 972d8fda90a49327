#include "geometry/SpotLayouts.h"

#include "geometry/PageOptions.h"
#include "platform/Box.h"

#include <span>

namespace {

// Where a box's top edge goes. h0, t0 and h2 are read back from boxes 0 and 2.
enum class TopRule {
    Margin,          // U/2
    UnderFirst,      // h0 + t0 + 60
    SecondOfTwoRows, // U/2 + h0 + 60
    SecondOfThree,   // U/2 + h0 + 45
    ThirdOfThree,    // U/2 + h0 + h2 + 90
};

// Where a box's left edge goes. w0 is read back from box 0.
enum class LeftRule {
    Margin,      // U/2
    RightColumn, // U/2 + w0 + 60
    LoneOfThree, // U/2 + w0/2
    LoneOfFive,  // U/2 + w0/2 + 15
};

struct Place {
    TopRule top;
    LeftRule left;
};

struct Layout {
    int rows;    // BH = (H - U) / rows, less 30 between rows
    int columns; // BW = (W - U) / columns, less 30 between columns
    std::span<const Place> places;
};

constexpr Place OneSpot[] = {{TopRule::Margin, LeftRule::Margin}};
constexpr Place TwoSpots[] = {{TopRule::Margin, LeftRule::Margin},
                              {TopRule::UnderFirst, LeftRule::Margin}};
constexpr Place ThreeSpots[] = {{TopRule::Margin, LeftRule::LoneOfThree},
                                {TopRule::SecondOfTwoRows, LeftRule::Margin},
                                {TopRule::SecondOfTwoRows, LeftRule::RightColumn}};
constexpr Place FourSpots[] = {{TopRule::Margin, LeftRule::Margin},
                               {TopRule::Margin, LeftRule::RightColumn},
                               {TopRule::SecondOfTwoRows, LeftRule::Margin},
                               {TopRule::SecondOfTwoRows, LeftRule::RightColumn}};
constexpr Place FiveSpots[] = {{TopRule::Margin, LeftRule::Margin},
                               {TopRule::Margin, LeftRule::RightColumn},
                               {TopRule::SecondOfThree, LeftRule::LoneOfFive},
                               {TopRule::ThirdOfThree, LeftRule::Margin},
                               {TopRule::ThirdOfThree, LeftRule::RightColumn}};
constexpr Place SixSpots[] = {
    {TopRule::Margin, LeftRule::Margin},        {TopRule::Margin, LeftRule::RightColumn},
    {TopRule::SecondOfThree, LeftRule::Margin}, {TopRule::SecondOfThree, LeftRule::RightColumn},
    {TopRule::ThirdOfThree, LeftRule::Margin},  {TopRule::ThirdOfThree, LeftRule::RightColumn}};

constexpr Layout Layouts[] = {{1, 1, OneSpot},   {2, 1, TwoSpots},  {2, 2, ThreeSpots},
                              {2, 2, FourSpots}, {3, 2, FiveSpots}, {3, 2, SixSpots}};

double inchUnit(double pageScale)
{
    return 1440 * pageScale;
}

// The size of one box along a page side of `length` split into `parts`, less half a
// gap on each inner side.
double boxLength(double pageScale, double length, int parts)
{
    const double U = inchUnit(pageScale);
    return parts == 1 ? length - U : (length - U) / parts - 30;
}

double topOf(double pageScale, TopRule rule, const SpotBoxes& pbTarget)
{
    const double halfU = inchUnit(pageScale) / 2;
    switch (rule) {
    case TopRule::Margin:
        return halfU;
    case TopRule::UnderFirst:
        return static_cast<double>(pbTarget[0]->Height()) + pbTarget[0]->Top() + 60;
    case TopRule::SecondOfTwoRows:
        return halfU + pbTarget[0]->Height() + 60;
    case TopRule::SecondOfThree:
        return halfU + pbTarget[0]->Height() + 45;
    case TopRule::ThirdOfThree:
        return halfU + pbTarget[0]->Height() + pbTarget[2]->Height() + 90;
    }
    return halfU;
}

double leftOf(double pageScale, LeftRule rule, const SpotBoxes& pbTarget)
{
    const double halfU = inchUnit(pageScale) / 2;
    switch (rule) {
    case LeftRule::Margin:
        return halfU;
    case LeftRule::RightColumn:
        return halfU + pbTarget[0]->Width() + 60;
    case LeftRule::LoneOfThree:
        return halfU + static_cast<double>(pbTarget[0]->Width()) / 2;
    case LeftRule::LoneOfFive:
        return halfU + static_cast<double>(pbTarget[0]->Width()) / 2 + 15;
    }
    return halfU;
}

// Sizes first, then every top, then every left: the later formulas read back the size
// and top of box 0 (and the height of box 2) as the boxes report them.
void layOut(const Layout& layout, double pageScale, const Destination& destination,
            const SpotBoxes& pbTarget)
{
    for (std::size_t i = 0; i < layout.places.size(); ++i) {
        pbTarget[i]->setHeight(
            static_cast<float>(boxLength(pageScale, destination.Height(), layout.rows)));
        pbTarget[i]->setWidth(
            static_cast<float>(boxLength(pageScale, destination.Width(), layout.columns)));
    }
    for (std::size_t i = 0; i < layout.places.size(); ++i) {
        pbTarget[i]->setTop(static_cast<float>(topOf(pageScale, layout.places[i].top, pbTarget)));
    }
    for (std::size_t i = 0; i < layout.places.size(); ++i) {
        pbTarget[i]->setLeft(
            static_cast<float>(leftOf(pageScale, layout.places[i].left, pbTarget)));
    }
}

} // namespace

void LayoutSpots1(const PageOptions& options, const Destination& destination,
                  const SpotBoxes& pbTarget)
{
    layOut(Layouts[0], options.PageScale, destination, pbTarget);
    pbTarget[0]->Cls();
}

void LayoutSpots2(const PageOptions& options, const Destination& destination,
                  const SpotBoxes& pbTarget)
{
    layOut(Layouts[1], options.PageScale, destination, pbTarget);
}

void LayoutSpots3(const PageOptions& options, const Destination& destination,
                  const SpotBoxes& pbTarget)
{
    layOut(Layouts[2], options.PageScale, destination, pbTarget);
}

void LayoutSpots4(const PageOptions& options, const Destination& destination,
                  const SpotBoxes& pbTarget)
{
    layOut(Layouts[3], options.PageScale, destination, pbTarget);
}

void LayoutSpots5(const PageOptions& options, const Destination& destination,
                  const SpotBoxes& pbTarget)
{
    layOut(Layouts[4], options.PageScale, destination, pbTarget);
}

void LayoutSpots6(const PageOptions& options, const Destination& destination,
                  const SpotBoxes& pbTarget)
{
    layOut(Layouts[5], options.PageScale, destination, pbTarget);
}

void LayoutSpots(const PageOptions& options, const Destination& destination,
                 const SpotBoxes& pbTarget)
{
    using LayoutProcedure = void (*)(const PageOptions&, const Destination&, const SpotBoxes&);
    static constexpr LayoutProcedure procedures[] = {LayoutSpots1, LayoutSpots2, LayoutSpots3,
                                                     LayoutSpots4, LayoutSpots5, LayoutSpots6};
    if (options.Spots >= 1 && options.Spots <= 6) {
        procedures[options.Spots - 1](options, destination, pbTarget);
    }
}
