/*
 * Runs the game loop and owns the scenes, the objects and the bookkeeping of their components.
 * Frame advances the clock, then runs fixed steps, start and frame callbacks, routines, named
 * calls, tweens, late callbacks and drawing, and frees objects and loads scenes near its end.
 * Destruction has two halves: MarkDestroyed flags things at once so that their steps stop, and
 * FlushDestroyed later runs the last callbacks and frees the memory. Callbacks may create, destroy
 * or deactivate objects, so the walks around them rely on handles, bounded indexes and lists that
 * keep holes.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenRunner.h"

namespace platform {
namespace {
Engine* gCurrent = nullptr;
uint64_t gNextSerial = 1;
}

namespace detail {
// Hands out 0, 1, 2 and so on, dense enough to index a vector directly.
uint32_t NextTypeIndex() {
    static uint32_t next = 0;
    return next++;
}
}  // namespace detail

// One started routine together with the children it waits for. The back of the stack is the
// innermost coroutine and the one that gets resumed; those below it wait until it is done. While
// running is set the frames are in use, so a stop request only sets stop and DriveRoutine ends the
// entry afterwards.
struct Engine::RoutineEntry {
    uint64_t id = 0;
    Component* owner = nullptr;
    Handle<Component> ownerHandle;
    std::vector<Routine::Handle> stack;
    // Frame in which the current wait began; waits other than FixedStep cannot end within that
    // frame.
    int waitFrame = 0;
    bool running = false;
    bool stop = false;
    // The frames are gone, but the entry stays in the list until ResumeRoutines sweeps it, so that
    // indexes hold during a walk.
    bool dead = false;

    void DestroyFrames() {
        while (!stack.empty()) {
            stack.back().destroy();
            stack.pop_back();
        }
        dead = true;
    }
};

// One pending named call. Cancelling only sets a flag, and RunInvokes removes the entry at the end
// of its pass, so a call may cancel itself or others while the list is walked.
struct Engine::InvokeEntry {
    Handle<Component> owner;
    // Used for comparing addresses and never dereferenced; whether the owner still exists is asked
    // of the handle.
    const Component* ownerRaw = nullptr;
    std::string name;
    std::function<void()> fn;
    double due = 0;
    float rate = -1.f;  // below 0: once
    bool unscaled = false;
    bool cancelled = false;
};

Engine::Engine() {
    if (gCurrent) Log::Error("A second engine was created; the first is replaced");
    gCurrent = this;
    serial_ = gNextSerial++;
    Log::MarkMainThread();
    tweens_ = std::make_unique<TweenRunner>();
    // Kept apart from scenes_, so it is not counted by sceneCount and not returned by sceneAt.
    persistentScene_ = std::make_unique<Scene>();
    persistentScene_->name_ = "DontDestroyOnLoad";
    persistentScene_->persistent_ = true;
    persistentScene_->loaded_ = true;
    auto first = std::make_unique<Scene>();
    first->name_ = "Untitled";
    first->loaded_ = true;
    activeScene_ = first.get();
    scenes_.push_back(std::move(first));
}

Engine::~Engine() {
    // Tweens and routines end before the objects they may refer to. gCurrent is cleared last, so
    // OnDestroy callbacks run by the flush still find this engine.
    tweens_->KillAll();
    for (auto& r : routines_) EndRoutine(*r);
    routines_.clear();
    invokes_.clear();
    for (GameObject* go : AllRootObjects()) MarkDestroyed(go, 0.f);
    FlushDestroyed();
    for (GameObject* go : objects_) delete go;  // anything left (should be none)
    objects_.Clear();
    tweens_.reset();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

// Systems are called in the order they were added. The list does not own them, so a system has to
// be removed before it is destroyed if frames are still to run.
void Engine::AddSystem(EngineSystem* system) { systems_.push_back(system); }
void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

// ---- frame loop ----

void Engine::Frame(float frameSeconds) {
    Log::FlushPending();
    if (paused_) {
        // Like a phone app behind a full-screen ad: nothing of the game runs,
        // only real time goes on.
        clock.unscaledTime += frameSeconds;
        // BeginFrame runs in a paused frame too, which is how AudioSystem notices the pause and
        // suspends the output.
        for (auto* s : systems_) s->BeginFrame();
        for (auto* s : systems_) s->Render();
        for (auto* s : systems_) s->EndFrame();
        return;
    }
    // Scaled time drives the game; with a time scale of 0 clock.time stands still, while
    // unscaledTime and frameCount go on.
    float scaled = frameSeconds * clock.timeScale;
    clock.unscaledDeltaTime = frameSeconds;
    clock.unscaledTime += frameSeconds;
    clock.deltaTime = scaled;
    clock.time += scaled;
    ++clock.frameCount;

    for (auto* s : systems_) s->BeginFrame();

    // The cap bounds the number of fixed steps after a long frame. Time above it is lost to the
    // fixed steps, although clock.time has moved by the full amount.
    clock.fixedAccumulator += std::min(scaled, TimeConstants::kMaximumDeltaTime);
    // The small tolerance keeps rounding from pushing a step that is due into the next frame. What
    // is left in the accumulator carries over.
    while (clock.fixedAccumulator + 1e-7 >= TimeConstants::kFixedDeltaTime) {
        clock.fixedAccumulator -= TimeConstants::kFixedDeltaTime;
        RunFixedStep();
    }

    // Comes before OnFrame, so a component enabled earlier is started before its first frame
    // callback.
    StartPass();
    CallAll(frameList_, [](Component* c) { c->OnFrame(); });
    ResumeRoutines(false);
    RunInvokes();
    tweens_->Update(scaled, frameSeconds);
    CallAll(lateFrameList_, [](Component* c) { c->OnLateFrame(); });
    for (auto* s : systems_) s->LateFrame();
    // The immediate-mode labels of this frame exist before the renderer draws them.
    CallAll(guiList_, [](Component* c) { c->OnGUI(); });
    for (auto* s : systems_) s->Render();
    // Freed only after drawing, so objects destroyed during this frame's callbacks are still in
    // memory while the systems render.
    FlushDestroyed();
    ProcessSceneLoads();
    for (auto* s : systems_) s->EndFrame();
}

void Engine::RunFor(float seconds, float frameSeconds) {
    // The margin prevents one frame too many. A second of 0.02 s frames adds up to slightly less
    // than 1 as floats, and still ends after 50 frames. frameSeconds must be above zero for the
    // clock to reach the end.
    double end = clock.unscaledTime + seconds - 1e-6;
    while (clock.unscaledTime < end) Frame(frameSeconds);
}

// The condition is tested before the first frame and again after the last one, so it can succeed
// without running a frame or exactly at the time limit.
bool Engine::RunUntil(const std::function<bool()>& done, float maxSeconds, float frameSeconds) {
    double end = clock.unscaledTime + maxSeconds;
    while (!done()) {
        if (clock.unscaledTime >= end) return false;
        Frame(frameSeconds);
    }
    return true;
}

void Engine::RunFixedStep() {
    clock.inFixedStep = true;
    // Components made since the last pass get OnStart before their first OnFixedStep, even between
    // two fixed steps of the same frame.
    StartPass();
    CallAll(fixedStepList_, [](Component* c) { c->OnFixedStep(); });
    for (auto* s : systems_) s->FixedStep(TimeConstants::kFixedDeltaTime);
    // Routines waiting for a fixed step go on after the systems have stepped and before
    // AfterFixedStep.
    ResumeRoutines(true);
    for (auto* s : systems_) s->AfterFixedStep();
    clock.inFixedStep = false;
}

void Engine::StartPass() {
    // Index loop: a start callback may create components that start in this pass too.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;  // freed while it waited
        c->startQueued_ = false;
        // A component that is disabled or inactive now leaves the queue unstarted. With
        // startQueued_ already cleared, CallEnable can queue it again later.
        if (c->IsDestroyed() || c->started_ || !c->enabled_ || !c->gameObject()->activeInHierarchy()) continue;
        c->started_ = true;
        c->RefreshStepping();
        c->OnStart();
    }
    startQueue_.clear();
}

// The list may grow while it is walked (what is added waits for the next
// pass) and removals only leave holes until the walk is over.
template <class Call>
void Engine::CallAll(const detail::SlotList<Component>& list, Call call) {
    // A count rather than a flag, because walks can nest; CompactLists moves nothing until it is
    // back to 0.
    ++walkDepth_;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Read at the moment of the call, so a component that an earlier callback in this pass
        // disabled or destroyed is skipped.
        if (c && c->stepping_) call(c);
    }
    --walkDepth_;
}

// ---- objects and lifecycle ----

GameObject* Engine::NewObject(std::string name) {
    auto* go = new GameObject(std::move(name));
    objects_.Add(go, go->objectSlot_);
    // New objects start as roots of the active scene; ReparentRoot corrects this when they get a
    // parent.
    go->scene_ = activeScene_;
    AddRoot(*activeScene_, go);
    return go;
}

void Engine::AddRoot(Scene& scene, GameObject* go) { scene.roots_.Add(go, go->rootSlot_); }

void Engine::RemoveRoot(GameObject* go) {
    if (!go->scene_ || go->rootSlot_ == detail::kNoSlot) return;
    auto& roots = go->scene_->roots_;
    roots.Remove(go->rootSlot_);
    // Closing holes moves the remaining roots, so the list needs access to the slot number stored
    // in each object.
    roots.CompactIfSparse([](GameObject* g) -> uint32_t& { return g->rootSlot_; });
}

// enableCalled_ pairs OnEnable with OnDisable however often the state is refreshed. The start is
// queued here at most once at a time and not again after OnStart has run.
void Engine::CallEnable(Component* c) {
    if (c->enableCalled_) return;
    c->enableCalled_ = true;
    c->OnEnable();
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.emplace_back(c);
    }
}

void Engine::CallDisable(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    c->OnDisable();
}

// Enters the component in the lists of the callbacks it overrides and in the type registries, then
// wakes it if its object is active. On an inactive object OnCreate waits until SetHierarchyActive
// turns the object on.
void Engine::OnComponentAdded(Component* c, uint32_t typeIndex) {
    ComponentBook& book = BookOf(c);
    book = ComponentBook{};
    // Serials rise with each added component, which keeps the registries sorted for the binary
    // search in Unregister.
    book.serial = nextComponentSerial_++;
    book.typeIndex = typeIndex;
    components_.Add(c, book.listSlots[kAllList]);
    if (c->stepCallbacks_ & Component::kFixedStep) fixedStepList_.Add(c, book.listSlots[kFixedStepList]);
    if (c->stepCallbacks_ & Component::kFrame) frameList_.Add(c, book.listSlots[kFrameList]);
    if (c->stepCallbacks_ & Component::kLateFrame) lateFrameList_.Add(c, book.listSlots[kLateFrameList]);
    if (c->stepCallbacks_ & Component::kGUI) guiList_.Add(c, book.listSlots[kGUIList]);
    Register(c);
    if (buildDepth_ > 0) return;  // the build's end wakes the whole tree
    GameObject* go = c->gameObject();
    if (!go->activeInHierarchy()) return;
    // OnCreate may destroy the component at once, so the handle is asked before c is used again.
    Handle<Component> h(c);
    c->created_ = true;
    c->OnCreate();
    if (h.Valid() && c->enabled_ && go->activeInHierarchy()) CallEnable(c);
}

void Engine::OnEnabledChanged(Component* c) {
    // Before creation, or during a build, the flag alone is enough: the code that wakes the
    // component later reads enabled_ itself.
    if (!c->created_ || c->IsDestroyed() || !c->gameObject()->activeInHierarchy() || buildDepth_ > 0) return;
    if (c->enabled_) {
        CallEnable(c);
    } else {
        CallDisable(c);
    }
}

void Engine::OnActiveChanged(GameObject* go) {
    Transform* p = go->transform().parent();
    // A root has no parent to switch it off, so it counts as having an active one.
    SetHierarchyActive(go, p ? p->gameObject()->activeInHierarchy() : true);
}

void Engine::SetHierarchyActive(GameObject* go, bool parentActive) {
    bool now = parentActive && go->activeSelf();
    // If the effective state stays the same, nothing below can change either, so the whole subtree
    // is left out. Switching on a child of an inactive parent ends here.
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    // Done for all components before the first callback, so none of them steps with an old flag.
    for (auto& c : go->components_) c->RefreshStepping();
    Handle<GameObject> self(go);
    if (buildDepth_ == 0 && !go->IsDestroyed()) {
        size_t n = go->components_.size();
        // The double bound handles both changes a callback can make: components added meanwhile
        // are woken by OnComponentAdded and lie beyond n, while removals shorten the list.
        for (size_t i = 0; i < n && i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->IsDestroyed()) continue;
            if (now) {
                if (!c->created_) {
                    Handle<Component> ch(c);
                    c->created_ = true;
                    c->OnCreate();
                    if (!ch.Valid()) continue;
                }
                // OnCreate may have switched the object off again, so the current state is read
                // and not the value of now.
                if (c->enabled_ && go->activeInHierarchy_) CallEnable(c);
            } else {
                StopRoutinesOf(c);
                CallDisable(c);
            }
            // A callback may have freed the object itself; nothing of it may be touched after
            // that.
            if (!self) return;
        }
    }
    std::vector<Handle<GameObject>> kids;
    for (Transform* t : go->transform().children()) kids.emplace_back(t->gameObject());
    for (auto& k : kids) {
        // The children were collected before the callbacks ran, so those freed or moved to another
        // parent in the meantime are passed over.
        if (GameObject* child = k.get(); child && child->transform().parent() == &go->transform()) {
            SetHierarchyActive(child, go->activeInHierarchy_);
        }
    }
}

// Builds nest by depth: an inner end only counts down, and the outermost one wakes the root it is
// given.
void Engine::EndBuild(GameObject* root) {
    if (--buildDepth_ > 0) return;
    if (root) Awaken(root);
}

// Wakes a finished tree from the top down. Within an object a component gets OnCreate and OnEnable
// before the next one gets OnCreate; OnStart follows in the next StartPass.
void Engine::Awaken(GameObject* go) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
    Handle<GameObject> self(go);
    size_t n = go->components_.size();
    for (size_t i = 0; i < n && i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->IsDestroyed() || c->created_) continue;
        Handle<Component> ch(c);
        c->created_ = true;
        c->OnCreate();
        if (!self || !ch.Valid()) continue;
        if (c->enabled_ && go->activeInHierarchy()) CallEnable(c);
    }
    if (!self) return;
    std::vector<Handle<GameObject>> kids;
    for (Transform* t : go->transform().children()) kids.emplace_back(t->gameObject());
    for (auto& k : kids) Awaken(k.get());
}

// Parents come before their children in the result, an order that FlushDestroyed reverses for
// freeing.
void Engine::CollectTree(GameObject* go, std::vector<GameObject*>& out) const {
    out.push_back(go);
    for (Transform* t : go->transform().children()) CollectTree(t->gameObject(), out);
}

void Engine::MarkDestroyed(Object* o, float delay) {
    if (!o || o->IsDestroyed()) return;
    if (delay > 0.f) {
        // Measured in scaled time: at time 10 a delay of 2 is carried out by the first flush at 12
        // or later. Until then the object is not marked and goes on as usual.
        delayedDestroys_.push_back({Handle<Object>(o), clock.time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        MarkTreeDestroyed(go);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        MarkComponentDestroyed(c);
    }
    // Only the object asked for is queued; the flush collects its tree anew, as the tree can
    // change until then.
    toFree_.push_back(o);
}

void Engine::MarkTreeDestroyed(GameObject* go) {
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    for (GameObject* g : tree) {
        g->destroyed_ = true;
        for (auto& c : g->components_) MarkComponentDestroyed(c.get());
    }
}

void Engine::MarkComponentDestroyed(Component* c) {
    if (c->destroyed_) return;
    c->destroyed_ = true;
    // Stops step callbacks at once, even in a pass under way, while OnDisable and OnDestroy wait
    // for the flush.
    c->RefreshStepping();
    StopRoutinesOf(c);
}

void Engine::DestroyNow(Object* o) {
    if (!o) return;
    if (!o->IsDestroyed()) MarkDestroyed(o, 0.f);
    FlushDestroyed();
}

void Engine::FlushDestroyed() {
    // A DestroyNow inside a callback of the flush returns here with its object queued, and the
    // loop of the outer flush takes it in a later batch.
    if (inDestroyFlush_) return;
    inDestroyFlush_ = true;
    for (size_t i = 0; i < delayedDestroys_.size();) {
        // Entries whose target is already gone are dropped without waiting for their time.
        if (!delayedDestroys_[i].target || clock.time + 1e-9 >= delayedDestroys_[i].due) {
            Object* t = delayedDestroys_[i].target.get();
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            if (t) MarkDestroyed(t, 0.f);
        } else {
            ++i;
        }
    }
    // Repeats until the callbacks of a batch queue nothing more.
    while (!toFree_.empty()) {
        std::vector<Handle<Object>> batch;
        // An object can be queued along with its parent and freed with it, so the batch holds
        // handles that turn null instead of pointers.
        for (Object* o : toFree_) batch.emplace_back(o);
        toFree_.clear();
        std::vector<GameObject*> objects;
        std::vector<Component*> loose;
        for (auto& h : batch) {
            Object* o = h.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                CollectTree(go, objects);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                loose.push_back(c);
            }
        }
        // Callbacks first (they may destroy more; that goes to the next batch).
        std::vector<Handle<Component>> all;
        for (GameObject* g : objects) {
            for (auto& c : g->components_) all.emplace_back(c.get());
        }
        for (Component* c : loose) all.emplace_back(c);
        for (auto& h : all) {
            // On an inactive object OnDisable ran when it was switched off.
            if (Component* c = h.get(); c && c->gameObject()->activeInHierarchy()) CallDisable(c);
        }
        for (auto& h : all) {
            // A component that never had OnCreate gets no OnDestroy. Clearing created_ first keeps
            // it to one call when the component appears twice in the list.
            if (Component* c = h.get(); c && c->created_) {
                c->created_ = false;
                c->OnDestroy();
            }
        }
        for (auto& h : all) {
            // Handles components destroyed singly, whose object lives on: erasing the pointer
            // frees them. The others go together with their object in FreeObject.
            if (Component* c = h.get(); c && !c->gameObject()->IsDestroyed()) {
                Unlist(c);
                auto& v = c->gameObject()->components_;
                std::erase_if(v, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            }
        }
        // Free children before parents; roots leave their parent and scene.
        std::vector<Handle<GameObject>> toDelete;
        for (GameObject* g : objects) toDelete.emplace_back(g);
        // A child moved under a dying parent during its callbacks dies with it,
        // so mark whole trees again before the lists drop their components.
        for (auto& h : toDelete) {
            // The freeing below also takes children that joined late, so they must be marked and
            // their routines stopped first.
            if (GameObject* g = h.get()) MarkTreeDestroyed(g);
        }
        // Going backwards frees children before their parents. An object that FreeObject already
        // took with its parent has a null handle by now.
        for (auto it = toDelete.rbegin(); it != toDelete.rend(); ++it) {
            if (GameObject* g = it->get()) FreeObject(g);
        }
    }
    CompactLists();
    inDestroyFlush_ = false;
}

void Engine::FreeObject(GameObject* go) {
    Transform& t = go->transform();
    // Walks a copy, because each child removes itself from children_ while it is freed.
    for (Transform* child : std::vector<Transform*>(t.children_)) FreeObject(child->gameObject());
    if (t.parent_) {
        std::erase(t.parent_->children_, &t);
        t.parent_ = nullptr;
    } else {
        RemoveRoot(go);
    }
    // The lists hold plain pointers, so the components must leave them before delete frees their
    // memory.
    for (auto& c : go->components_) Unlist(c.get());
    objects_.Remove(go->objectSlot_);
    objects_.CompactIfSparse([](GameObject* g) -> uint32_t& { return g->objectSlot_; });
    delete go;
}

// Before a component is freed: out of every list and registry, in O(1) each.
void Engine::Unlist(Component* c) {
    ComponentBook& book = BookOf(c);
    components_.Remove(book.listSlots[kAllList]);
    fixedStepList_.Remove(book.listSlots[kFixedStepList]);
    frameList_.Remove(book.listSlots[kFrameList]);
    lateFrameList_.Remove(book.listSlots[kLateFrameList]);
    guiList_.Remove(book.listSlots[kGUIList]);
    Unregister(c);
}

// Closes the holes of lists that became sparse, unless a walk over them is
// under way (a destruction made at once inside a callback).
void Engine::CompactLists() {
    if (walkDepth_ > 0) return;
    // Moving a component changes its slot, so each list is given access to the slot number that
    // the component's book keeps for it.
    auto slot = [this](ComponentList list) {
        return [this, list](Component* c) -> uint32_t& { return BookOf(c).listSlots[list]; };
    };
    components_.CompactIfSparse(slot(kAllList));
    fixedStepList_.CompactIfSparse(slot(kFixedStepList));
    frameList_.CompactIfSparse(slot(kFrameList));
    lateFrameList_.CompactIfSparse(slot(kLateFrameList));
    guiList_.CompactIfSparse(slot(kGUIList));
}

void Engine::MakePersistent(GameObject* go) {
    // Persistence belongs to whole trees: called on a child, it warns and moves the root with
    // everything below it.
    Transform* root = go->transform().root();
    GameObject* r = root->gameObject();
    if (r != go) Log::Warning("DontDestroyOnLoad applies to the root object");
    if (r->scene_ == persistentScene_.get()) return;
    // RemoveRoot finds the list through scene_, so it must run before scene_ is changed below.
    RemoveRoot(r);
    AddRoot(*persistentScene_, r);
    std::vector<GameObject*> tree;
    CollectTree(r, tree);
    for (GameObject* g : tree) g->scene_ = persistentScene_.get();
}

// Expects the new parent to be set already, since the scene is read from it. A child that moves
// between parents takes over the scene for its whole tree, and a root that stays a root needs
// nothing.
void Engine::ReparentRoot(GameObject* go, bool wasRoot, bool isRoot) {
    if (wasRoot == isRoot) {
        if (!isRoot) {
            std::vector<GameObject*> tree;
            CollectTree(go, tree);
            for (GameObject* g : tree) g->scene_ = go->transform().parent()->gameObject()->scene_;
        }
        return;
    }
    // Uses the old scene_ and therefore comes before the tree is given the parent's scene.
    if (wasRoot) RemoveRoot(go);
    if (isRoot) {
        // A detached child becomes a root of the scene it was in.
        if (!go->scene_) go->scene_ = activeScene_;
        AddRoot(*go->scene_, go);
    } else {
        std::vector<GameObject*> tree;
        CollectTree(go, tree);
        for (GameObject* g : tree) g->scene_ = go->transform().parent()->gameObject()->scene_;
    }
}

// ---- registries ----

const std::vector<Component*>& Engine::RegistryFor(uint32_t queryType, bool (*matches)(Component*)) const {
    if (queryType >= registryOfType_.size()) registryOfType_.resize(queryType + 1, -1);
    if (registryOfType_[queryType] < 0) {
        // Made on the first lookup of the type, then kept as components come and go.
        auto made = std::make_unique<TypeRegistry>();
        made->matches = matches;
        for (Component* c : components_) {
            if (!c || !matches(c)) continue;
            made->items.push_back(c);
            made->serials.push_back(BookOf(c).serial);
        }
        registryOfType_[queryType] = static_cast<int32_t>(registries_.size());
        registries_.push_back(std::move(made));
    }
    return registries_[static_cast<size_t>(registryOfType_[queryType])]->items;
}

// One dynamic type either is or is not a T, so each type tests each registry once.
const std::vector<uint32_t>& Engine::MembershipOf(Component* c) const {
    const uint32_t type = BookOf(c).typeIndex;
    if (type >= memberships_.size()) memberships_.resize(type + 1);
    Membership& m = memberships_[type];
    // Resumes where the last check of this type ended: if 3 registries were tested and 2 were
    // added since, just those 2 are tested now.
    for (; m.checked < registries_.size(); ++m.checked) {
        if (registries_[m.checked]->matches(c)) m.registries.push_back(static_cast<uint32_t>(m.checked));
    }
    // The reference points into memberships_, which may grow when another type is asked about, so
    // it is meant for immediate use.
    return m.registries;
}

void Engine::Register(Component* c) {
    for (uint32_t r : MembershipOf(c)) {
        TypeRegistry& reg = *registries_[r];
        reg.items.push_back(c);
        reg.serials.push_back(BookOf(c).serial);
    }
}

void Engine::Unregister(Component* c) {
    for (uint32_t r : MembershipOf(c)) {
        TypeRegistry& reg = *registries_[r];
        const uint64_t serial = BookOf(c).serial;
        // The serials stay sorted because registration appends rising numbers and a hole keeps its
        // serial.
        auto it = std::lower_bound(reg.serials.begin(), reg.serials.end(), serial);
        if (it == reg.serials.end() || *it != serial) continue;
        const auto at = static_cast<size_t>(it - reg.serials.begin());
        if (reg.items[at] != c) continue;
        reg.items[at] = nullptr;
        // Compacts once half the entries are holes. With 10 entries the first 4 removals only
        // leave nulls, and the fifth shrinks the list to 5, which spreads the cost over many
        // removals.
        if (++reg.holes * 2 < reg.items.size()) continue;
        size_t kept = 0;
        for (size_t i = 0; i < reg.items.size(); ++i) {
            if (!reg.items[i]) continue;
            reg.items[kept] = reg.items[i];
            reg.serials[kept] = reg.serials[i];
            ++kept;
        }
        reg.items.resize(kept);
        reg.serials.resize(kept);
        reg.holes = 0;
    }
}

// ---- lookups ----

GameObject* Engine::FindGameObject(std::string_view name) const {
    size_t slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    for (GameObject* go : objects_) {
        if (!go || go->IsDestroyed() || !go->activeInHierarchy() || go->name() != first) continue;
        if (slash == std::string_view::npos) return go;
        if (go->transform().parent()) continue;
        Transform* t = go->transform().Find(name.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* Engine::FindGameObjectWithTag(std::string_view tag) const {
    for (GameObject* go : objects_) {
        if (go && !go->IsDestroyed() && go->activeInHierarchy() && go->tag() == tag) return go;
    }
    return nullptr;
}

std::vector<GameObject*> Engine::AllRootObjects() const {
    std::vector<GameObject*> out;
    auto append = [&out](const Scene& s) {
        for (GameObject* g : s.roots_) {
            if (g) out.push_back(g);
        }
    };
    for (auto& s : scenes_) append(*s);
    append(*persistentScene_);
    return out;
}

// Builds a key that sorts in hierarchy order when compared element by element: scene, root slot,
// then sibling indexes downwards. Child 2 of child 0 of the root in slot 4 of scene 0 is collected
// as 2, 0, 4, 0 and reversed to 0, 4, 0, 2. A parent's key is a prefix of its children's keys.
void Engine::HierarchyPath(const GameObject* go, std::vector<uint32_t>& out) const {
    out.clear();
    if (!go) return;
    const Transform* top = &go->transform();
    for (; top->parent(); top = top->parent()) out.push_back(static_cast<uint32_t>(top->GetSiblingIndex()));
    const GameObject* root = top->gameObject();
    out.push_back(root->rootSlot_);  // slots keep the roots' order
    uint32_t scene = static_cast<uint32_t>(scenes_.size());  // the surviving scene comes last
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].get() == root->scene_) scene = static_cast<uint32_t>(i);
    }
    out.push_back(scene);
    std::reverse(out.begin(), out.end());
}

int Engine::sceneCount() const { return static_cast<int>(scenes_.size()); }
Scene* Engine::sceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return scenes_[static_cast<size_t>(index)].get();
}

// ---- application ----

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    // Set before the callbacks, so they already read the new state from the engine.
    paused_ = paused;
    std::vector<Handle<Component>> all;
    // The callbacks may add or destroy components, so the walk uses handles taken beforehand;
    // later additions are not told.
    for (Component* c : components_) all.emplace_back(c);  // a hole makes a none handle
    for (auto& h : all) {
        if (Component* c = h.get(); c && c->created_ && !c->IsDestroyed()) c->OnApplicationPause(paused);
    }
}

void Engine::NotifyQuit() {
    if (quitNotified_) return;
    quitNotified_ = true;
    std::vector<Handle<Component>> all;
    for (Component* c : components_) all.emplace_back(c);
    for (auto& h : all) {
        if (Component* c = h.get(); c && c->created_ && !c->IsDestroyed()) c->OnApplicationQuit();
    }
}

// ---- routines ----

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (owner->IsDestroyed() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("A routine cannot start on an inactive or destroyed object: " + owner->name());
        // Release took the frame out of the Routine, so it has to be destroyed here.
        h.destroy();
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = owner;
    entry->ownerHandle = Handle<Component>(owner);
    entry->stack.push_back(h);
    // Lets StopRoutinesOf return at once for components without a live routine; EndRoutine counts
    // it down again.
    ++BookOf(owner).liveRoutines;
    // Entries are held by pointer, so this reference stays good when the routine starts others and
    // the vector grows.
    RoutineEntry& ref = *entry;
    routines_.push_back(std::move(entry));
    DriveRoutine(ref);
    return RoutineHandle(ref.id);
}

void Engine::DriveRoutine(RoutineEntry& entry) {
    entry.running = true;
    while (!entry.stack.empty() && !entry.stop) {
        Routine::Handle h = entry.stack.back();
        // Cleared before resuming, so an old wait, above all a Child wait, is not mistaken for a
        // new one.
        h.promise().wait = WaitKind::None;
        h.resume();
        // The resumed code may have stopped its own routine, for example by destroying its object,
        // so the frames are destroyed only now that they no longer run.
        if (entry.stop) break;
        if (h.done()) {
            h.destroy();
            entry.stack.pop_back();
            continue;  // the parent goes on at once
        }
        if (h.promise().wait == WaitKind::Child) {
            Routine::Handle child = h.promise().child;
            h.promise().child = nullptr;
            // The child runs in the next turn of this loop without a frame's delay; with no child
            // the parent simply goes on.
            if (child) entry.stack.push_back(child);
            continue;
        }
        entry.waitFrame = clock.frameCount;
        break;
    }
    entry.running = false;
    if (entry.stop || entry.stack.empty()) EndRoutine(entry);
}

void Engine::ResumeRoutines(bool fixedStep) {
    // Routines started during this pass have already run to their first wait and lie beyond n.
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.dead || e.running || e.stack.empty()) continue;
        auto& p = e.stack.back().promise();
        bool due = false;
        if (fixedStep) {
            due = p.wait == WaitKind::FixedStep;
        } else if (clock.frameCount > e.waitFrame) {
            switch (p.wait) {
                case WaitKind::NextFrame: due = true; break;
                case WaitKind::ScaledSeconds: due = clock.time + 1e-9 >= p.until; break;
                case WaitKind::UnscaledSeconds: due = clock.unscaledTime + 1e-9 >= p.until; break;
                case WaitKind::Until: due = !p.condition || p.condition(); break;
                default: break;
            }
        }
        if (due && !e.dead) DriveRoutine(e);
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return e->dead; });
}

void Engine::StopRoutine(uint64_t id) {
    for (auto& e : routines_) {
        if (e->id != id || e->dead) continue;
        if (e->running) {
            e->stop = true;
        } else {
            EndRoutine(*e);
        }
    }
}

// Ends a routine once; its owner's count of live routines drops with it.
void Engine::EndRoutine(RoutineEntry& entry) {
    if (entry.dead) return;
    if (Component* owner = entry.ownerHandle.get()) {
        uint32_t& live = BookOf(owner).liveRoutines;
        if (live > 0) --live;
    }
    entry.DestroyFrames();
}

void Engine::StopRoutinesOf(Component* owner) {
    if (BookOf(owner).liveRoutines == 0) return;  // most components never start one
    for (auto& e : routines_) {
        if (e->owner != owner || e->dead) continue;
        // A running routine is further up the call stack, so it is only flagged here and ends when
        // it next suspends or finishes.
        if (e->running) {
            e->stop = true;
        } else {
            EndRoutine(*e);
        }
    }
}

bool Engine::RoutineRunning(uint64_t id) const {
    for (auto& e : routines_) {
        // A flagged routine counts as stopped even while its code is still on the way out.
        if (e->id == id) return !e->dead && !e->stop;
    }
    return false;
}

// ---- named calls ----

void Engine::AddInvoke(Component* owner, const std::string& name, std::function<void()> fn, float delay,
                       float rate, bool unscaled) {
    if (owner->IsDestroyed()) return;
    auto e = std::make_unique<InvokeEntry>();
    e->owner = Handle<Component>(owner);
    e->ownerRaw = owner;
    e->name = name;
    e->fn = std::move(fn);
    // A negative delay counts as zero. A call added in OnFrame without delay runs in the same
    // frame, because RunInvokes comes later.
    e->due = (unscaled ? clock.unscaledTime : clock.time) + std::max(0.f, delay);
    e->rate = rate;
    e->unscaled = unscaled;
    invokes_.push_back(std::move(e));
}

void Engine::CancelInvoke(Component* owner, const std::string* name) {
    for (auto& e : invokes_) {
        if (e->ownerRaw == owner && (!name || e->name == *name)) e->cancelled = true;
    }
}

bool Engine::IsInvoking(const Component* owner, const std::string* name) const {
    for (auto& e : invokes_) {
        // The handle is asked too, because a new component may get the address of a freed one. A
        // call that runs once no longer counts while it is being made.
        if (!e->cancelled && e->ownerRaw == owner && e->owner && (!name || e->name == *name)) return true;
    }
    return false;
}

void Engine::RunInvokes() {
    // Calls added by a running call wait for the next frame, even with no delay.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n && i < invokes_.size(); ++i) {
        InvokeEntry& e = *invokes_[i];
        if (e.cancelled) continue;
        Component* owner = e.owner.get();
        if (!owner || owner->IsDestroyed()) {
            e.cancelled = true;
            continue;
        }
        double now = e.unscaled ? clock.unscaledTime : clock.time;
        if (now + 1e-9 < e.due) continue;
        if (e.rate < 0.f) {
            e.cancelled = true;
        } else {
            // Counted from the planned time and not from now, so late frames do not shift the
            // rhythm: due at 1.0 with a rate of 0.5 and called at 1.2, it is next due at 1.5.
            // There is at most one call per frame, and missed ones are made up in the following
            // frames. The minimum step keeps a rate of 0 moving forward.
            e.due += std::max(e.rate, 1e-4f);
        }
        std::function<void()> fn = e.fn;  // the call may add entries
        if (fn) fn();
    }
    std::erase_if(invokes_, [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled; });
}

}  // namespace platform
