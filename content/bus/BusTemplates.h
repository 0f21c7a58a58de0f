#pragma once
// The bus templates "Prefabs/Bus/0" to "/8", one per bus model, each its own
// colour and shape. Root: a kinematic rigid body and a solid box collider;
// child 0 the head point (where emojis show), child 1 the wheels, child 2 the
// lights, child 3 "Bus" with the door animator ("isOpen"), the body model as
// its child 0 (box colliders, off, for the pieces of a crash), "Sits" (a box
// collider, off, sizing the seat area), "door" and "Getoff" (the boarding
// point outside the door, on the right).
#include <cstdint>

#include "bus_journey/JourneyNames.h"

namespace content::bus {

enum class BusStyle { City, DoubleDecker, Mini, School, Coach, Articulated, Trolley, Van, Retro };

struct BusLayout {
    BusStyle style;
    uint32_t color;
    float length;
    float width;
    float height;  // of the body, above the wheels
    int axles;
};

struct BusPaths {
    static constexpr const char* kFolder = game::JourneyNames::kBusFolder;
    static constexpr int kFirstModel = 0;
    static constexpr int kLastModel = 8;
};

const BusLayout& BusLayoutOf(int model);
void RegisterBuses();

}  // namespace content::bus
