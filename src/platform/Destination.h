#pragma once

// What a page is drawn on: the preview page box or the printer. The layouts read its
// size in twips; the render pipeline asks whether it is the printer.
class Destination {
public:
    virtual ~Destination() = default;

    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual bool IsPrinter() const { return false; }

protected:
    Destination() = default;
    Destination(const Destination&) = default;
    Destination& operator=(const Destination&) = default;
};
