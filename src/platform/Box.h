#pragma once

#include "platform/Destination.h"

// What page fitting and the spot layouts need of a picture box: its place and size in
// twips of its container, and clearing it.
class Box : public Destination {
public:
    virtual float Left() const = 0;
    virtual float Top() const = 0;
    virtual void setLeft(float left) = 0;
    virtual void setTop(float top) = 0;
    virtual void setWidth(float width) = 0;
    virtual void setHeight(float height) = 0;
    virtual void Cls() = 0;
};
