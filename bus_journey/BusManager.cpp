/*
 * Building runs from the road to the bus to the check points, because each step uses the result of
 * the one before: the bus takes its path line from the road, and the check points take their
 * handle from the bus. currentLine_ and currentBus_ are the shared state that says whether a level
 * exists; the build sets them, a replacement renews the bus, and RemoveScene clears both. Crash
 * replacement and emoji clean-up run as delayed routines, so they hold handles and test them again
 * after the wait. Missing templates, links or scene objects are mostly logged or skipped, which
 * leaves a partial level instead of stopping the game.
 */
#include "bus_journey/BusManager.h"

#include <algorithm>
#include <string>

#include "ads/AdsContr.h"
#include "bus_journey/Bus.h"
#include "bus_journey/Camera_Bus.h"
#include "bus_journey/ColliderLogic.h"
#include "bus_journey/JourneyLinks.h"
#include "bus_journey/JourneyNames.h"
#include "bus_journey/JourneyState.h"
#include "bus_journey/PeopleControl.h"
#include "foundation/FoundationNames.h"
#include "foundation/GAMEManager.h"
#include "foundation/MusicSwitch.h"
#include "foundation/NewProfile.h"
#include "foundation/ObjectPoolManager.h"
#include "hud/BusGroup.h"
#include "hud/PlayGroup.h"
#include "park/CameraCanival.h"
#include "park/Park.h"
#include "park/Player.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

// Texts that end in a space are completed with a number by the caller. kNoBusModel and
// kNoBusModelEnd enclose one between them.
struct BuilderLog {
    static constexpr const char* kNoCheckPoints = "CheckPoints 为null";
    static constexpr const char* kNoRoad = "BusManager: no road template for id ";
    static constexpr const char* kNoFinish = "BusManager: the road has no \"Finish\"; it stays where the template puts it";
    static constexpr const char* kNoMapPos = "BusManager: no mapCreatePos; the road stays where the template puts it";
    static constexpr const char* kNoBusModel = "BusManager: bus model ";
    static constexpr const char* kNoBusModelEnd = " has no template; model 0 is used";
    static constexpr const char* kNoBus = "BusManager: no bus template to build";
    static constexpr const char* kNoLevel = "BusManager: no level to put a bus on";
    static constexpr const char* kNoPools = "BusManager: no pool manager for the passengers";
    static constexpr const char* kNoPassenger = "BusManager: no passenger template ";
    static constexpr const char* kNoAnchor = "BusManager: a check point without an anchor; its passengers stand on it";
    static constexpr const char* kNoEmoji = "BusManager: no emoji template loaded yet";
    static constexpr const char* kNoRoadEntry = "BusManager: the road order has no entry ";
    static constexpr const char* kLevelStillThere = "BusManager: a level is still built; it is removed first";
};

// Joins without adding a separator, so the folder must bring its own: "Roads/" and 7 would give
// "Roads/7".
std::string PathOf(const char* folder, int id) { return std::string(folder) + std::to_string(id); }
std::string EffectPath(const char* name) { return FoundationNames::InFolder(FoundationNames::kEffectFolder, name); }

}  // namespace

// ---- properties ----

int BusManager::Level() const {
    // Without a profile the level is 0, which RoadIdForLevel treats like level 1.
    NewProfile* profile = NewProfile::Instance();
    return profile ? profile->Level() : 0;
}

void BusManager::Level(int value) {
    // The manager keeps no copy of the level, so without a profile the value is dropped.
    if (NewProfile* profile = NewProfile::Instance()) profile->Level(value);
}

int BusManager::busModel() const {
    NewProfile* profile = NewProfile::Instance();
    return profile ? profile->useBusModelId() : Constants::kFallbackBusModel;
}

void BusManager::busModel(int value) {
    if (NewProfile* profile = NewProfile::Instance()) profile->useBusModelId(value);
}

// Falls back to the tag when no main camera is registered. Both lookups can come up empty, so
// callers check for null.
platform::GameObject* BusManager::MainCamera() {
    if (platform::Camera* camera = platform::Camera::main()) return camera->gameObject();
    return platform::GameObject::FindWithTag("MainCamera");
}

Camera_Bus* BusManager::CameraBus() const {
    platform::GameObject* camera = MainCamera();
    return camera ? camera->GetComponent<Camera_Bus>() : nullptr;
}

// ---- creation ----

void BusManager::OnCreate() {
    // Taken now, so a music call before the first build finds it (or finds none safely).
    audioSource = gameObject()->GetComponent<platform::AudioSource>();
    // Registers this object under GAMEManager's BusManager entry; without a registry the step is
    // skipped.
    if (GAMEManager* registry = GAMEManager::Instance()) registry->BusManager(this);
}

// Runs its work on the first build only. The flag is set before the loading, so an emoji template
// that fails to load is not tried again and stays null in phiz, which CreatePhiz checks for.
void BusManager::InitializeOnce() {
    if (isInitialized) return;
    isInitialized = true;
    if (!audioSource) audioSource = gameObject()->GetComponent<platform::AudioSource>();
    ObjectPoolManager* pools = JourneyLinks::Pools();
    // The pool is looked up first, so an existing one with this name is kept along with its
    // passengers.
    if (pools && !pools->FindPool<platform::Transform>(JourneyNames::kPassengerPool)) {
        pools->CreateObjectPool<platform::Transform>(JourneyNames::kPassengerPool);
    }
    phiz[PhizType::angry] = platform::Resources::LoadPrefab(EffectPath(JourneyNames::kEmojiAngry));
    phiz[PhizType::angryscream] = platform::Resources::LoadPrefab(EffectPath(JourneyNames::kEmojiAngryScream));
    phiz[PhizType::yawn] = platform::Resources::LoadPrefab(EffectPath(JourneyNames::kEmojiYawn));
}

// Maps a level to a 1-based entry of roadOrder. Level 1 and below use entry 1, which the cycle
// never returns to. Level 2 gives 2 + 0 % 21 = 2, level 22 gives 2 + 20 = 22, and level 23 gives 2
// + 21 % 21 = 2 again. With the default order that means road 21 for level 1, and road 10 for both
// level 2 and level 23.
int BusManager::RoadIdForLevel(int level) const {
    int entry = level < Constants::kFirstCycledLevel
                    ? Constants::kFirstLevelEntry
                    : Constants::kCycleFirstEntry + (level - Constants::kFirstCycledLevel) % Constants::kCycleLength;
    // roadOrder is a public, changeable list, so it may be shorter than the cycle expects. Too
    // high an entry falls back to the first, and an empty list gives id 0.
    if (entry > static_cast<int>(roadOrder.size())) {
        platform::Log::Error(BuilderLog::kNoRoadEntry + std::to_string(entry));
        entry = Constants::kFirstLevelEntry;
    }
    return roadOrder.empty() ? 0 : roadOrder[static_cast<size_t>(entry - 1)];
}

// ---- building a level ----

void BusManager::CreatScene() {
    AdsContr::ExitParkInterAds();
    // A level always starts moving, whatever froze the last one.
    JourneyState::isHalted = false;
    if (currentLine_ || currentBus_) {
        // Two roads at once would leave one for ever; the old one goes first.
        platform::Log::Warning(BuilderLog::kLevelStillThere);
        RemoveScene();
    }
    InitializeOnce();
    PlaceRoad();
    // Nothing below can work without a road: the bus has no line to follow and there are no check
    // points of its own to fill.
    if (!currentLine_) return;
    // The bus must exist before the check points are filled, because each one copies currentBus_
    // into its logic.
    PlaceBus(0);
    platform::GameObject* container = CheckPointContainer();
    if (!container) {
        platform::Log::Error(BuilderLog::kNoCheckPoints);
        // The road and bus stay in place here, but the HUD and music are not opened.
        return;
    }
    FillCheckPoints(*container);
    OpenJourneyHud();
}

// The road's own container first, so a road still being removed cannot be filled.
platform::GameObject* BusManager::CheckPointContainer() const {
    platform::GameObject* road = currentLine_.get();
    platform::Transform* own = road ? road->transform().Find(JourneyNames::kCheckPoints) : nullptr;
    if (own && own->gameObject()->activeInHierarchy()) return own->gameObject();
    return platform::GameObject::Find(JourneyNames::kCheckPoints);
}

void BusManager::PlaceRoad() {
    int roadId = RoadIdForLevel(Level());
    auto road = platform::Resources::LoadPrefab(PathOf(JourneyNames::kRoadFolder, roadId));
    if (!road) {
        platform::Log::Error(BuilderLog::kNoRoad + std::to_string(roadId));
        return;
    }
    platform::GameObject* line = platform::Instantiate(road);
    currentLine_ = line;
    platform::Transform* finish = line->transform().Find(JourneyNames::kFinish);
    platform::GameObject* map = mapCreatePos.get();
    if (!finish) platform::Log::Warning(BuilderLog::kNoFinish);
    if (!map) platform::Log::Warning(BuilderLog::kNoMapPos);
    if (!finish || !map) return;
    // Moves the whole road so that its finish lands on the map position. With the road's root at
    // the origin, a finish at z = 120 and a map position at z = 300, the root goes to z = 180 and
    // the finish to z = 300. Roads of different lengths therefore all end at the same place.
    line->transform().SetPosition(map->transform().position() - finish->position());
}

// Null when the road, its path child or the renderer on that child is missing. PlaceBus then
// leaves the bus's Lines empty.
platform::LineRenderer* BusManager::RoadLine() const {
    platform::GameObject* road = currentLine_.get();
    platform::Transform* path = road ? road->transform().Find(JourneyNames::kPathLine) : nullptr;
    return path ? path->gameObject()->GetComponent<platform::LineRenderer>() : nullptr;
}

// Tries the profile's model first, then model 0. The result can still be null, which PlaceBus
// handles.
std::shared_ptr<platform::Prefab> BusManager::BusTemplate() const {
    int model = busModel();
    if (auto stored = platform::Resources::LoadPrefab(PathOf(JourneyNames::kBusFolder, model))) return stored;
    platform::Log::Warning(BuilderLog::kNoBusModel + std::to_string(model) + BuilderLog::kNoBusModelEnd);
    return platform::Resources::LoadPrefab(PathOf(JourneyNames::kBusFolder, Constants::kFallbackBusModel));
}

void BusManager::PlaceBus(int pointIndex) {
    auto tpl = BusTemplate();
    if (!tpl) {
        platform::Log::Error(BuilderLog::kNoBus);
        // CreateNewBusNow may just have destroyed the old bus, so the handle is cleared and no
        // longer refers to it.
        currentBus_ = nullptr;
        return;
    }
    platform::GameObject* busObject = platform::Instantiate(tpl);
    currentBus_ = busObject;
    Bus* bus = busObject->AddComponent<Bus>();
    if (!bus) return;
    // The line has to be added before Init, which places the bus on a point of that line.
    if (platform::LineRenderer* line = RoadLine()) bus->Lines.push_back(line);
    busObject->SetName(JourneyNames::kBus);
    bus->Init(pointIndex);
    // The camera gets its target last, once Init has put the bus in position.
    if (Camera_Bus* camera = CameraBus()) camera->SetTarget(&busObject->transform());
}

void BusManager::FillCheckPoints(platform::GameObject& container) {
    // Copied: filling a check point must not disturb the walk over its siblings.
    std::vector<platform::Transform*> points = container.transform().children();
    for (platform::Transform* point : points) FillCheckPoint(*point);
}

void BusManager::FillCheckPoint(platform::Transform& checkPoint) {
    // The integer range leaves out its upper end, so the + 1 makes 11 possible: each check point
    // asks for 8 to 11 passengers.
    int count = platform::Random::Range(Constants::kMinPassengers, Constants::kMaxPassengers + 1);
    ColliderLogic* logic = checkPoint.gameObject()->GetComponent<ColliderLogic>();
    // A check point whose template lacks the logic gets it here, and one that already has it keeps
    // its component.
    if (!logic) logic = checkPoint.gameObject()->AddComponent<ColliderLogic>();
    logic->tran = currentBus_;
    // Passengers gather around the check point's first child and take its rotation. Without a
    // child, the check point itself serves as the anchor.
    platform::Transform* anchor = &checkPoint;
    if (checkPoint.childCount() > 0) {
        anchor = checkPoint.GetChild(0);
    } else {
        platform::Log::Warning(BuilderLog::kNoAnchor);
    }
    std::vector<platform::Handle<PeopleControl>> waiting;
    for (int i = 0; i < count; ++i) {
        // The offset is added along the world axes and does not turn with the anchor. An anchor at
        // x = 10, z = 50 gives places with x from 8 to 10 and z from 48 to 52.
        platform::Vector3 offset(platform::Random::Range(Constants::kScatterMinX, Constants::kScatterMaxX),
                                 Constants::kScatterY,
                                 platform::Random::Range(Constants::kScatterMinZ, Constants::kScatterMaxZ));
        PeopleControl* passenger = TakeWaitingPassenger();
        // A passenger that cannot be supplied is skipped, so the check point may hold fewer than
        // count, even none.
        if (!passenger) continue;
        platform::Vector3 place = anchor->position() + offset;
        passenger->transform().SetPositionAndRotation(place, anchor->rotation());
        passenger->startPos = place;
        // Shown only after being placed, so the passenger does not appear for a moment where the
        // pool left it.
        passenger->gameObject()->SetActive(true);
        waiting.emplace_back(passenger);
    }
    // Replaces the whole list, so no passengers from an earlier filling remain in it.
    logic->peoples = std::move(waiting);
}

// Returns null when the drawn template is missing; no other number is tried. TakeWaitingPassenger
// passes the null on.
platform::Transform* BusManager::CreatePassengerInstance() {
    int number = platform::Random::Range(Constants::kFirstPassengerTemplate, Constants::kLastPassengerTemplate + 1);
    auto tpl = platform::Resources::LoadPrefab(PathOf(JourneyNames::kPassengerFolder, number));
    if (!tpl) {
        platform::Log::Error(BuilderLog::kNoPassenger + std::to_string(number));
        return nullptr;
    }
    return &platform::Instantiate(tpl)->transform();
}

PeopleControl* BusManager::TakeWaitingPassenger() {
    ObjectPoolManager* pools = JourneyLinks::Pools();
    if (!pools) {
        platform::Log::Error(BuilderLog::kNoPools);
        return nullptr;
    }
    // CreatePassengerInstance is handed over as the factory for new passengers. A pooled one may
    // come back from an earlier ride, so everything below resets state that the ride can have
    // changed.
    platform::Transform* item =
        pools->CustomGetT<platform::Transform>(JourneyNames::kPassengerPool, [this] { return CreatePassengerInstance(); });
    if (!item) return nullptr;
    platform::GameObject& passenger = *item->gameObject();
    PeopleControl* control = passenger.GetComponent<PeopleControl>();
    if (!control) control = passenger.AddComponent<PeopleControl>();
    // Both levels are checked before the grandchild is reached, since a model may lack either. The
    // object switched off is the mark that a waiting passenger must not show.
    if (item->childCount() > 0 && item->GetChild(0)->childCount() > 0) {
        item->GetChild(0)->GetChild(0)->gameObject()->SetActive(false);
    }
    HoldRagdoll(passenger);
    control->isSuccess = false;
    ResetAnimator(passenger);
    return control;
}

// A waiting passenger is carried by its animation, not by its ragdoll.
void BusManager::HoldRagdoll(platform::GameObject& passenger) {
    // The first body found is held separately because the loop below reaches only bodies that
    // share an object with a joint. The true argument includes inactive children, which matters
    // because the passenger is not active yet.
    if (auto* body = passenger.GetComponentInChildren<platform::Rigidbody>(true)) body->SetKinematic(true);
    for (platform::CharacterJoint* joint : passenger.GetComponentsInChildren<platform::CharacterJoint>(true)) {
        if (auto* collider = joint->gameObject()->GetComponent<platform::Collider>()) collider->SetEnabled(false);
        if (auto* body = joint->gameObject()->GetComponent<platform::Rigidbody>()) body->SetKinematic(true);
    }
}

void BusManager::ResetAnimator(platform::GameObject& passenger) const {
    auto* animator = passenger.GetComponentInChildren<platform::Animator>(true);
    if (!animator) return;
    if (newController) {
        // Given afresh, so a reused passenger starts from the controller's defaults.
        animator->SetRuntimeAnimatorController(nullptr);
        animator->SetRuntimeAnimatorController(newController);
    }
    // Enabled even when no newController is set, so a passenger whose animator was switched off
    // can animate again.
    animator->SetEnabled(true);
}

void BusManager::OpenJourneyHud() {
    if (BusGroup* hud = JourneyLinks::Hud()) {
        hud->OpenOrCloseBus(true);
        hud->OpenOrCloseSlider(true);
    }
    if (platform::AudioSource* music = audioSource.get()) music->SetEnabled(true);
}

// ---- replacing the bus ----

platform::GameObject* BusManager::CreateNewBusNow(int pointIndex) {
    // Without a road there is no path to put a bus on, so a late call after RemoveScene does
    // nothing but log.
    if (!currentLine_) {
        platform::Log::Warning(BuilderLog::kNoLevel);
        return nullptr;
    }
    if (platform::GameObject* old = currentBus_.get()) platform::Destroy(old);
    PlaceBus(pointIndex);
    if (platform::Engine* engine = platform::Engine::Current()) {
        // Check points still hold the handle of the destroyed bus, so every one is pointed at the
        // new bus. If PlaceBus found no template, they receive an empty handle.
        for (ColliderLogic* logic : engine->FindObjectsOfType<ColliderLogic>()) logic->tran = currentBus_;
    }
    return currentBus_.get();
}

void BusManager::CreateNewBus(int crashPoint, platform::GameObject* trap) {
    // One replacement at a time: a second crash before the first was replaced restarts the wait.
    if (newBusRoutine.IsRunning()) StopRoutine(newBusRoutine);
    // Steps back along the path without passing its start: a crash at point 14 restarts at point
    // 4, and one at point 6 gives max(-4, 0) = 0.
    int point = std::max(crashPoint - Constants::kReplacementPointsBack, 0);
    newBusRoutine = StartRoutine(CreateNewBustor(point, trap));
}

// The parameters are taken by value because the routine outlives the call that started it. The
// trap is a handle because it may be destroyed during the wait; a null trap is skipped by the same
// test.
platform::Routine BusManager::CreateNewBustor(int pointIndex, platform::Handle<platform::GameObject> trap) {
    co_await platform::WaitSeconds{Constants::kReplacementDelay};
    if (trap.Valid()) platform::Destroy(trap.get());
    CreateNewBusNow(pointIndex);
    // The halt ends only after the replacement, so the game stays frozen through the whole wait.
    JourneyState::isHalted = false;
}

// ---- emoji ----

void BusManager::CreatePhiz(PhizType type, platform::Transform* parent, const platform::Vector3& position) {
    // Types other than these three have no template and are ignored without a warning.
    if (type != PhizType::angry && type != PhizType::angryscream && type != PhizType::yawn) return;
    auto found = phiz.find(type);
    // phiz is filled by the first level build, so a call before that ends here, as does one whose
    // template failed to load.
    if (found == phiz.end() || !found->second) {
        platform::Log::Warning(BuilderLog::kNoEmoji);
        return;
    }
    platform::GameObject* effect = platform::Instantiate(found->second, parent);
    // The position is set after parenting and in world space, so the parent's own place does not
    // shift the effect, though it still follows the parent afterwards.
    effect->transform().SetPosition(position);
    if (type == PhizType::yawn) effect->transform().SetLocalScale(platform::Vector3(Constants::kYawnScale));
    if (platform::GameObject* camera = MainCamera()) effect->transform().LookAt(camera->transform());
    if (auto* particles = effect->GetComponentInChildren<platform::ParticleSystem>()) particles->Play();
    StartRoutine(DestroyEmojiLater(effect));
}

platform::Routine BusManager::DestroyEmojiLater(platform::Handle<platform::GameObject> effect) {
    co_await platform::WaitSeconds{Constants::kEmojiLifetime};
    // The effect may already be gone after the 3 seconds, for example together with its parent, so
    // the handle is tested first.
    if (effect.Valid()) platform::Destroy(effect.get());
}

// ---- music ----

void BusManager::OpenOrCloseAudioSource(bool on) {
    // Only a request to switch on while the music plays is dropped. Switching off, or switching on
    // a silent source, goes through MusicSwitch.
    platform::AudioSource* music = audioSource.get();
    // Already on (the level build switched it on): a restart would stutter.
    if (on && music && music->isPlaying()) return;
    MusicSwitch::OpenOrClose(music, on);
}

// ---- leaving the level ----

void BusManager::RemoveScene() {
    // A pending replacement must not survive the level. If the next level were built within the 4
    // second wait, the routine would swap its new bus for one at the old crash point.
    if (newBusRoutine.IsRunning()) StopRoutine(newBusRoutine);
    newBusRoutine = {};
    if (platform::GameObject* road = currentLine_.get()) platform::Destroy(road);
    if (platform::GameObject* bus = currentBus_.get()) platform::Destroy(bus);
    // Cleared at once, so CreatScene and CreateNewBusNow see that there is no level without
    // depending on when the destruction takes effect.
    currentLine_ = nullptr;
    currentBus_ = nullptr;
    // The stopped routine would have lifted the halt after a crash, so it is lifted here instead.
    JourneyState::isHalted = false;
}

// Removes the level first, then hands camera, player, profile, ads timer and HUD over to the park,
// and starts the park last, when the rest is set. Each link is optional, and a missing one skips
// only its own step.
void BusManager::ToggleSceneToPark() {
    RemoveScene();
    platform::GameObject* camera = MainCamera();
    // Both camera scripts are looked up on the same main camera object, so the bus one is disabled
    // before the park one is enabled and they do not both steer it.
    if (Camera_Bus* busCamera = CameraBus()) busCamera->SetEnabled(false);
    if (auto* parkCamera = camera ? camera->GetComponent<CameraCanival>() : nullptr) {
        parkCamera->SetEnabled(true);
        parkCamera->SetParkView();
    }
    if (game::Player* player = JourneyLinks::Player()) player->enableMove = true;
    if (NewProfile* profile = NewProfile::Instance()) profile->InPark(true);
    AdsContr::ActiveParkTimer();  // the forced interstitial counts only in the park
    if (PlayGroup* parkHud = JourneyLinks::ParkHud()) parkHud->OpenOrCloseAll(true);
    if (game::Park* park = JourneyLinks::Park()) park->BeginPark();
}

}  // namespace game
