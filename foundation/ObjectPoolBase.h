#pragma once
// What every pool has whatever its item type: its upper-case name, how many
// items it made, and the change notification.
#include <string>

#include "foundation/ObjectPoolChanged.h"

namespace game {

class ObjectPoolBase {
public:
    virtual ~ObjectPoolBase() = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int CreatedCount() const { return createdCount_; }
    virtual int QueuedCount() const = 0;

    // (Name, created count, queued count) when a count is about to change.
    ObjectPoolChanged OnPoolChanged;

protected:
    // Notifies only when the value really changes.
    void SetCreatedCount(int value);
    void NotifyChanged() const;

private:
    std::string name_;
    int createdCount_ = 0;
};

}  // namespace game
