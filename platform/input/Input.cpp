/*
 * Forwards each query to the current InputSystem through one borrowed pointer and answers with a
 * neutral value when there is none. Nothing is cached here, so a switch of systems shows in the
 * very next query.
 */
#include "platform/input/Input.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace platform {
namespace {

InputSystem* gSystem = nullptr;

}  // namespace

void Input::SetSystem(InputSystem* system) { gSystem = system; }
InputSystem* Input::system() { return gSystem; }

// The && stops at a null system, so the call on the right is never made through a null pointer;
// the other yes-or-no queries rely on the same.
bool Input::GetMouseButton(int button) { return gSystem && gSystem->GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return gSystem && gSystem->GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return gSystem && gSystem->GetMouseButtonUp(button); }
bool Input::PointerHeld() { return gSystem && gSystem->PointerHeld(); }
Vector2 Input::mousePosition() { return gSystem ? gSystem->mousePosition() : Vector2(0.f); }
int Input::touchCount() { return gSystem ? gSystem->touchCount() : 0; }
// Without a system every index is out of range, so this logs an error and returns a default Touch,
// where the other queries stay silent. Callers should check touchCount first.
Touch Input::GetTouch(int index) {
    if (gSystem) return gSystem->GetTouch(index);
    Log::Error("Input: no touch " + std::to_string(index) + " (touchCount 0)");
    return Touch{};
}
bool Input::GetKey(KeyCode key) { return gSystem && gSystem->GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return gSystem && gSystem->GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return gSystem && gSystem->GetKeyUp(key); }
bool Input::anyKey() { return gSystem && gSystem->anyKey(); }
bool Input::anyKeyDown() { return gSystem && gSystem->anyKeyDown(); }

}  // namespace platform
