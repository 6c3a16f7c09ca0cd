#pragma once

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace NkLibs {

/// The owners of shared objects, held weakly and in the order of std::owner_less, so that it tells in
/// logarithmic time whether a pointer shares an owner with one of them: whether it points to one of them, or
/// into one, whatever type it sees that object as. An owner may be added more than once. Its nodes are kept
/// for reuse, so once it has held as many owners as it holds, it allocates nothing.
class OwnerIndex {
 public:
  bool Empty() const { return m_Owners.empty(); }

  void Add(std::weak_ptr<const void> owner) {
    if (m_Spare.empty()) {
      m_Owners.insert(std::move(owner));
      return;
    }
    Owners::node_type node = std::move(m_Spare.back());
    m_Spare.pop_back();
    node.value() = std::move(owner);
    m_Owners.insert(std::move(node));
  }

  /// Forgets the owner once, if it has it.
  void Remove(const std::weak_ptr<const void>& owner) {
    const auto found = m_Owners.find(owner);
    if (found == m_Owners.end()) return;
    m_Spare.push_back(m_Owners.extract(found));
    m_Spare.back().value().reset();  // so that the owner's count goes with it
  }

  template <class T>
  bool SharesOwnerWith(const std::shared_ptr<T>& object) const {
    return m_Owners.contains(object);
  }

 private:
  using Owners = std::multiset<std::weak_ptr<const void>, std::owner_less<>>;

  Owners m_Owners;
  std::vector<Owners::node_type> m_Spare;
};

}  // namespace NkLibs
