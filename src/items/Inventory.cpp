#include "items/Inventory.h"

#include "core/Singleton.h"

namespace rv {

pf::Ref<Inventory> Inventory::main;

void Inventory::OnCreate() { ClaimSingleton(main, this); }

std::optional<std::string> Inventory::SavedItemName(std::size_t) const { return std::nullopt; }

void Inventory::CollectedSaveData(const GameData&) {}

}  // namespace rv
