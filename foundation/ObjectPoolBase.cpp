/*
 * Stores a pool's created count and passes its name and both counts to the subscribers.
 */
#include "foundation/ObjectPoolBase.h"

namespace game {

void ObjectPoolBase::SetCreatedCount(int value) {
    if (value == createdCount_) return;
    createdCount_ = value;
    NotifyChanged();
}

void ObjectPoolBase::NotifyChanged() const { OnPoolChanged.Invoke(name_, createdCount_, QueuedCount()); }

}  // namespace game
