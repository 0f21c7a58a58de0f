#pragma once
// Process-wide manager of one type: found in the loaded scenes or created on a
// host object that survives scene loads. After the application quits, or after
// the host is destroyed, requests yield nothing (a manager may opt out of the
// second rule by overriding OnDestroy without calling the base). A host marked
// for destruction still answers until the end of its frame, when it is gone.
//
// A manager declares `static constexpr const char* kTypeName = "NewProfile";`.
#include <mutex>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

template <class T>
class GameSingleton : public platform::Component {
public:
    static T* Instance() {
        if (applicationIsQuitting()) return nullptr;
        // Re-entrant: a manager whose creation asks for itself gets the one being made.
        std::lock_guard<std::recursive_mutex> guard(instanceLock());
        platform::Engine* engine = platform::Engine::Current();
        if (!engine) {
            platform::Log::Error(std::string(T::kTypeName) + ": no engine");
            return nullptr;
        }
        // Only a freed host counts as gone: one merely marked still answers,
        // or a second host would be made beside it.
        T* found = instance().get();
        if (!found) {
            found = engine->FindObjectOfType<T>();
            instance() = found;
        }
        if (!found) {
            auto* host = platform::GameObject::Create(std::string(T::kTypeName) + " (Manager)");
            platform::DontDestroyOnLoad(host);
            // A request from inside the creation callback finds the new
            // component by the scene search above, so it is never made twice.
            found = host->AddComponent<T>();
            instance() = found;
        }
        return found;
    }

    // The live manager, if there is one, without making one: destruction
    // callbacks use it, since a request during teardown could create a fresh host.
    static T* Existing() {
        if (applicationIsQuitting()) return nullptr;
        if (T* cached = instance().get()) return cached;
        platform::Engine* engine = platform::Engine::Current();
        return engine ? engine->FindObjectOfType<T>(true) : nullptr;
    }

    static bool applicationIsQuitting() {
        platform::Engine* engine = platform::Engine::Current();
        return engine && quitSerial() == engine->serial();
    }

protected:
    void OnApplicationQuit() override { MarkQuitting(); }
    void OnDestroy() override { MarkQuitting(); }

    static void MarkQuitting() {
        if (platform::Engine* engine = platform::Engine::Current()) quitSerial() = engine->serial();
    }

private:
    static std::recursive_mutex& instanceLock() {
        static std::recursive_mutex m;
        return m;
    }
    static platform::Handle<T>& instance() {
        static platform::Handle<T> h;
        return h;
    }
    static uint64_t& quitSerial() {
        static uint64_t s = 0;
        return s;
    }
};

}  // namespace game
