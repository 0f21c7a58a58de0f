#pragma once
// The names the bus journey shares with content/: template folders (followed
// by a number), the pool, scene objects and template children it looks up,
// animator parameters and controllers, and the emoji effects. Both sides
// include this header, so a name is written once.
namespace game {

struct JourneyNames {
    static constexpr const char* kRoadFolder = "Prefabs/Road/";
    static constexpr const char* kBusFolder = "Prefabs/Bus/";
    static constexpr const char* kPassengerFolder = "Prefabs/PeoPleBus/";

    // Pool names match without regard to case.
    static constexpr const char* kPassengerPool = "Peoples";

    // The bus object in the scene; check points know it by this name.
    static constexpr const char* kBus = "currentBus";

    // On a road template.
    static constexpr const char* kFinish = "Finish";
    static constexpr const char* kPathLine = "PathLine";
    static constexpr const char* kCheckPoints = "CheckPoints";

    // On a bus template: child 3 and what hangs under it.
    static constexpr const char* kBusBody = "Bus";
    static constexpr const char* kSeats = "Sits";
    static constexpr const char* kDoor = "door";
    static constexpr const char* kGetoff = "Getoff";

    // Animator parameters and the controllers that hold them.
    static constexpr const char* kDoorOpen = "isOpen";
    static constexpr const char* kSpeed = "speed";
    static constexpr const char* kDoorController = "Animations/BusDoor";
    static constexpr const char* kPassengerController = "Animations/PeopleBus";

    // Emoji effects, under the effect folder.
    static constexpr const char* kEmojiAngry = "EmojiAngry";
    static constexpr const char* kEmojiAngryScream = "EmojiAngry2";
    static constexpr const char* kEmojiYawn = "EmojiYawn";
};

// Physics layers of the bus. A seated passenger sits inside the bus's boxes,
// so a passenger thrown out would start wedged in them and the contacts would
// tear its ragdoll apart; the two layers ignore each other.
struct JourneyLayers {
    static constexpr int kThrown = 8;  // a passenger thrown out of the bus (kept after it is held again)
    static constexpr int kBus = 9;     // the bus, and its pieces once it breaks
};

}  // namespace game
