#include "platform/core/Engine.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenRunner.h"

namespace platform {
namespace {
Engine* gCurrent = nullptr;
uint64_t gNextSerial = 1;
}

struct Engine::RoutineEntry {
    uint64_t id = 0;
    Component* owner = nullptr;
    Handle<Component> ownerHandle;
    std::vector<Routine::Handle> stack;
    int waitFrame = 0;
    bool running = false;
    bool stop = false;
    bool dead = false;

    void DestroyFrames() {
        while (!stack.empty()) {
            stack.back().destroy();
            stack.pop_back();
        }
        dead = true;
    }
};

struct Engine::InvokeEntry {
    Handle<Component> owner;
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
    tweens_->KillAll();
    for (auto& r : routines_) r->DestroyFrames();
    routines_.clear();
    invokes_.clear();
    for (GameObject* go : AllRootObjects()) MarkDestroyed(go, 0.f);
    FlushDestroyed();
    for (GameObject* go : objects_) delete go;  // anything left (should be none)
    objects_.clear();
    tweens_.reset();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

void Engine::AddSystem(EngineSystem* system) { systems_.push_back(system); }
void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

// ---- frame loop ----

void Engine::Frame(float frameSeconds) {
    Log::FlushPending();
    if (paused_) {
        // Like a phone app behind a full-screen ad: nothing of the game runs,
        // only real time goes on.
        clock.unscaledTime += frameSeconds;
        for (auto* s : systems_) s->BeginFrame();
        for (auto* s : systems_) s->Render();
        for (auto* s : systems_) s->EndFrame();
        return;
    }
    float scaled = frameSeconds * clock.timeScale;
    clock.unscaledDeltaTime = frameSeconds;
    clock.unscaledTime += frameSeconds;
    clock.deltaTime = scaled;
    clock.time += scaled;
    ++clock.frameCount;

    for (auto* s : systems_) s->BeginFrame();

    clock.fixedAccumulator += std::min(scaled, TimeConstants::kMaximumDeltaTime);
    while (clock.fixedAccumulator + 1e-7 >= TimeConstants::kFixedDeltaTime) {
        clock.fixedAccumulator -= TimeConstants::kFixedDeltaTime;
        RunFixedStep();
    }

    StartPass();
    CallAll(frameList_, &Component::OnFrame);
    ResumeRoutines(false);
    RunInvokes();
    tweens_->Update(scaled, frameSeconds);
    CallAll(lateFrameList_, &Component::OnLateFrame);
    for (auto* s : systems_) s->LateFrame();
    for (auto* s : systems_) s->Render();
    CallAll(guiList_, &Component::OnGUI);
    FlushDestroyed();
    ProcessSceneLoads();
    for (auto* s : systems_) s->EndFrame();
}

void Engine::RunFor(float seconds, float frameSeconds) {
    double end = clock.unscaledTime + seconds - 1e-6;
    while (clock.unscaledTime < end) Frame(frameSeconds);
}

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
    StartPass();
    CallAll(fixedStepList_, &Component::OnFixedStep);
    for (auto* s : systems_) s->FixedStep(TimeConstants::kFixedDeltaTime);
    ResumeRoutines(true);
    for (auto* s : systems_) s->AfterFixedStep();
    clock.inFixedStep = false;
}

void Engine::StartPass() {
    // Index loop: a start callback may create components that start in this pass too.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        c->startQueued_ = false;
        if (c->IsDestroyed() || c->started_ || !c->enabled_ || !c->gameObject()->activeInHierarchy()) continue;
        c->started_ = true;
        c->OnStart();
    }
    startQueue_.clear();
}

void Engine::CallAll(const std::vector<Component*>& list, void (Component::*fn)()) {
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Component* c = list[i];
        if (c->IsDestroyed() || !c->enabled_ || !c->started_ || !c->gameObject()->activeInHierarchy()) continue;
        (c->*fn)();
    }
}

// ---- objects and lifecycle ----

GameObject* Engine::NewObject(std::string name) {
    auto* go = new GameObject(std::move(name));
    objects_.push_back(go);
    go->scene_ = activeScene_;
    activeScene_->roots_.push_back(go);
    return go;
}

void Engine::CallEnable(Component* c) {
    if (c->enableCalled_) return;
    c->enableCalled_ = true;
    c->OnEnable();
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.push_back(c);
    }
}

void Engine::CallDisable(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    c->OnDisable();
}

void Engine::OnComponentAdded(Component* c) {
    components_.push_back(c);
    if (c->stepCallbacks_ & Component::kFixedStep) fixedStepList_.push_back(c);
    if (c->stepCallbacks_ & Component::kFrame) frameList_.push_back(c);
    if (c->stepCallbacks_ & Component::kLateFrame) lateFrameList_.push_back(c);
    if (c->stepCallbacks_ & Component::kGUI) guiList_.push_back(c);
    if (buildDepth_ > 0) return;  // the build's end wakes the whole tree
    GameObject* go = c->gameObject();
    if (!go->activeInHierarchy()) return;
    Handle<Component> h(c);
    c->created_ = true;
    c->OnCreate();
    if (h.Valid() && c->enabled_ && go->activeInHierarchy()) CallEnable(c);
}

void Engine::OnEnabledChanged(Component* c) {
    if (!c->created_ || c->IsDestroyed() || !c->gameObject()->activeInHierarchy() || buildDepth_ > 0) return;
    if (c->enabled_) {
        CallEnable(c);
    } else {
        CallDisable(c);
    }
}

void Engine::OnActiveChanged(GameObject* go) {
    Transform* p = go->transform().parent();
    SetHierarchyActive(go, p ? p->gameObject()->activeInHierarchy() : true);
}

void Engine::SetHierarchyActive(GameObject* go, bool parentActive) {
    bool now = parentActive && go->activeSelf();
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    Handle<GameObject> self(go);
    if (buildDepth_ == 0 && !go->IsDestroyed()) {
        size_t n = go->components_.size();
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
                if (c->enabled_ && go->activeInHierarchy_) CallEnable(c);
            } else {
                StopRoutinesOf(c);
                CallDisable(c);
            }
            if (!self) return;
        }
    }
    std::vector<Handle<GameObject>> kids;
    for (Transform* t : go->transform().children()) kids.emplace_back(t->gameObject());
    for (auto& k : kids) {
        if (GameObject* child = k.get(); child && child->transform().parent() == &go->transform()) {
            SetHierarchyActive(child, go->activeInHierarchy_);
        }
    }
}

void Engine::EndBuild(GameObject* root) {
    if (--buildDepth_ > 0) return;
    if (root) Awaken(root);
}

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

void Engine::CollectTree(GameObject* go, std::vector<GameObject*>& out) const {
    out.push_back(go);
    for (Transform* t : go->transform().children()) CollectTree(t->gameObject(), out);
}

void Engine::MarkDestroyed(Object* o, float delay) {
    if (!o || o->IsDestroyed()) return;
    if (delay > 0.f) {
        delayedDestroys_.push_back({Handle<Object>(o), clock.time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        std::vector<GameObject*> tree;
        CollectTree(go, tree);
        for (GameObject* g : tree) {
            g->destroyed_ = true;
            for (auto& c : g->components_) {
                c->destroyed_ = true;
                StopRoutinesOf(c.get());
            }
        }
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        c->destroyed_ = true;
        StopRoutinesOf(c);
    }
    toFree_.push_back(o);
}

void Engine::DestroyNow(Object* o) {
    if (!o) return;
    if (!o->IsDestroyed()) MarkDestroyed(o, 0.f);
    FlushDestroyed();
}

void Engine::FlushDestroyed() {
    if (inDestroyFlush_) return;
    inDestroyFlush_ = true;
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (!delayedDestroys_[i].target || clock.time + 1e-9 >= delayedDestroys_[i].due) {
            Object* t = delayedDestroys_[i].target.get();
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            if (t) MarkDestroyed(t, 0.f);
        } else {
            ++i;
        }
    }
    while (!toFree_.empty()) {
        std::vector<Handle<Object>> batch;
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
            if (Component* c = h.get(); c && c->gameObject()->activeInHierarchy()) CallDisable(c);
        }
        for (auto& h : all) {
            if (Component* c = h.get(); c && c->created_) {
                c->created_ = false;
                c->OnDestroy();
            }
        }
        CompactComponents();
        for (auto& h : all) {
            if (Component* c = h.get(); c && !c->gameObject()->IsDestroyed()) {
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
            if (GameObject* g = h.get()) {
                std::vector<GameObject*> tree;
                CollectTree(g, tree);
                for (GameObject* t : tree) {
                    t->destroyed_ = true;
                    for (auto& c : t->components_) c->destroyed_ = true;
                }
            }
        }
        CompactComponents();
        for (auto it = toDelete.rbegin(); it != toDelete.rend(); ++it) {
            if (GameObject* g = it->get()) FreeObject(g);
        }
        if (!freed_.empty()) {
            std::erase_if(objects_, [this](GameObject* g) { return freed_.count(g) > 0; });
            freed_.clear();
        }
    }
    inDestroyFlush_ = false;
}

void Engine::FreeObject(GameObject* go) {
    Transform& t = go->transform();
    for (Transform* child : std::vector<Transform*>(t.children_)) FreeObject(child->gameObject());
    if (t.parent_) {
        std::erase(t.parent_->children_, &t);
        t.parent_ = nullptr;
    } else if (go->scene_) {
        std::erase(go->scene_->roots_, go);
    }
    freed_.insert(go);  // dropped from objects_ once per flush
    delete go;
}

void Engine::CompactComponents() {
    auto dead = [](Component* c) { return c->IsDestroyed(); };
    std::erase_if(components_, dead);
    std::erase_if(fixedStepList_, dead);
    std::erase_if(frameList_, dead);
    std::erase_if(lateFrameList_, dead);
    std::erase_if(guiList_, dead);
    std::erase_if(startQueue_, dead);
}

void Engine::MakePersistent(GameObject* go) {
    Transform* root = go->transform().root();
    GameObject* r = root->gameObject();
    if (r != go) Log::Warning("DontDestroyOnLoad applies to the root object");
    if (r->scene_ == persistentScene_.get()) return;
    if (r->scene_) std::erase(r->scene_->roots_, r);
    persistentScene_->roots_.push_back(r);
    std::vector<GameObject*> tree;
    CollectTree(r, tree);
    for (GameObject* g : tree) g->scene_ = persistentScene_.get();
}

void Engine::ReparentRoot(GameObject* go, bool wasRoot, bool isRoot) {
    if (wasRoot == isRoot) {
        if (!isRoot) {
            std::vector<GameObject*> tree;
            CollectTree(go, tree);
            for (GameObject* g : tree) g->scene_ = go->transform().parent()->gameObject()->scene_;
        }
        return;
    }
    if (wasRoot && go->scene_) std::erase(go->scene_->roots_, go);
    if (isRoot) {
        if (!go->scene_) go->scene_ = activeScene_;
        go->scene_->roots_.push_back(go);
    } else {
        std::vector<GameObject*> tree;
        CollectTree(go, tree);
        for (GameObject* g : tree) g->scene_ = go->transform().parent()->gameObject()->scene_;
    }
}

// ---- lookups ----

GameObject* Engine::FindGameObject(std::string_view name) const {
    size_t slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    for (GameObject* go : objects_) {
        if (go->IsDestroyed() || !go->activeInHierarchy() || go->name() != first) continue;
        if (slash == std::string_view::npos) return go;
        if (go->transform().parent()) continue;
        Transform* t = go->transform().Find(name.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* Engine::FindGameObjectWithTag(std::string_view tag) const {
    for (GameObject* go : objects_) {
        if (!go->IsDestroyed() && go->activeInHierarchy() && go->tag() == tag) return go;
    }
    return nullptr;
}

std::vector<GameObject*> Engine::AllRootObjects() const {
    std::vector<GameObject*> out;
    for (auto& s : scenes_) out.insert(out.end(), s->roots_.begin(), s->roots_.end());
    out.insert(out.end(), persistentScene_->roots_.begin(), persistentScene_->roots_.end());
    return out;
}

int Engine::sceneCount() const { return static_cast<int>(scenes_.size()); }
Scene* Engine::sceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return scenes_[static_cast<size_t>(index)].get();
}

// ---- application ----

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    std::vector<Handle<Component>> all(components_.begin(), components_.end());
    for (auto& h : all) {
        if (Component* c = h.get(); c && c->created_ && !c->IsDestroyed()) c->OnApplicationPause(paused);
    }
}

void Engine::NotifyQuit() {
    if (quitNotified_) return;
    quitNotified_ = true;
    std::vector<Handle<Component>> all(components_.begin(), components_.end());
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
        h.destroy();
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = owner;
    entry->ownerHandle = Handle<Component>(owner);
    entry->stack.push_back(h);
    RoutineEntry& ref = *entry;
    routines_.push_back(std::move(entry));
    DriveRoutine(ref);
    return RoutineHandle(ref.id);
}

void Engine::DriveRoutine(RoutineEntry& entry) {
    entry.running = true;
    while (!entry.stack.empty() && !entry.stop) {
        Routine::Handle h = entry.stack.back();
        h.promise().wait = WaitKind::None;
        h.resume();
        if (entry.stop) break;
        if (h.done()) {
            h.destroy();
            entry.stack.pop_back();
            continue;  // the parent goes on at once
        }
        if (h.promise().wait == WaitKind::Child) {
            Routine::Handle child = h.promise().child;
            h.promise().child = nullptr;
            if (child) entry.stack.push_back(child);
            continue;
        }
        entry.waitFrame = clock.frameCount;
        break;
    }
    entry.running = false;
    if (entry.stop || entry.stack.empty()) entry.DestroyFrames();
}

void Engine::ResumeRoutines(bool fixedStep) {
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
            e->DestroyFrames();
        }
    }
}

void Engine::StopRoutinesOf(Component* owner) {
    for (auto& e : routines_) {
        if (e->owner != owner || e->dead) continue;
        if (e->running) {
            e->stop = true;
        } else {
            e->DestroyFrames();
        }
    }
}

bool Engine::RoutineRunning(uint64_t id) const {
    for (auto& e : routines_) {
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
        if (!e->cancelled && e->ownerRaw == owner && e->owner && (!name || e->name == *name)) return true;
    }
    return false;
}

void Engine::RunInvokes() {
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
            e.due += std::max(e.rate, 1e-4f);
        }
        std::function<void()> fn = e.fn;  // the call may add entries
        if (fn) fn();
    }
    std::erase_if(invokes_, [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled; });
}

}  // namespace platform
