#pragma once
// The bill template "Prefabs/PrefabInstance/MoneyItem": a flat green bundle
// of bills with a darker edge. Its root renderer's world bounds are the
// stacking size the money code reads.
namespace content {
void RegisterMoneyItem();
}
