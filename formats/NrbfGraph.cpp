/*
 * Looks up class members by name, and keeps the graph's objects in a vector with a map from id to
 * position. Add may move the objects as the vector grows, so pointers from Find and Target hold
 * only until the next Add.
 */
#include "formats/Nrbf.h"

namespace formats {

int NrbfClassInfo::MemberIndex(std::string_view member) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == member) return static_cast<int>(i);
    }
    return -1;
}

const NrbfValue* NrbfObject::Member(std::string_view name) const {
    if (kind != Kind::Class || !classInfo) return nullptr;
    const int i = classInfo->MemberIndex(name);
    if (i < 0 || static_cast<std::size_t>(i) >= values.size()) return nullptr;
    return &values[static_cast<std::size_t>(i)];
}

bool NrbfGraph::Add(NrbfObject object) {
    // The position is taken before the push, so it names the new object's slot.
    const auto [it, added] = index_.emplace(object.id, objects_.size());
    if (!added) return false;
    objects_.push_back(std::move(object));
    return true;
}

const NrbfObject* NrbfGraph::Find(NrbfId id) const {
    const auto it = index_.find(id);
    return it == index_.end() ? nullptr : &objects_[it->second];
}

const NrbfObject* NrbfGraph::Target(const NrbfValue& value) const {
    return value.IsReference() ? Find(value.id) : nullptr;
}

void NrbfGraph::Reserve(std::size_t count) {
    objects_.reserve(count);
    index_.reserve(count);
}

}  // namespace formats
