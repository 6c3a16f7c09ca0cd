#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Runtime/Util/BsonValue.h"
#include "GameMain/Scripts/Runtime/Util/ObjectShapes.h"

namespace NkGame {

/// Copies that share nothing with what they were made from.
///
/// A class lists its fields with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS; one that is not listed keeps
/// its default in the copy. Arrays, containers, pairs, optionals and owning pointers are looked into. An
/// object that is reached twice is copied twice.
class DeepCloneUtils {
 public:
  /// Writes the object as BSON and reads it back. Never fails: where that cannot be done (a cycle, a pointer
  /// to a subclass, a field of a type that BSON does not have) the answer is T's default.
  template <class T>
  static T DeepCopy(const T& obj) {
    try {
      T copy{};
      const NkBase::Bytes bson = BsonValue::Write([&](BsonValue root) { Write(obj, root); });
      BsonValue::Read(bson, [&](BsonValue root) { Read(root, copy); });
      return copy;
    } catch (const std::exception&) {
      return T{};
    }
  }

  /// Copies field by field; what cannot be looked into is assigned. A cycle is an InvalidOperationError.
  ///
  /// A pointer's object is made anew as its own class, which the pointer's class must name unless it is that
  /// class: `using Subclasses = std::tuple<Circle, Square>;`. A field that holds an object which cannot be
  /// made keeps its default whole, as a new object of its class has it; in an object of a class without a
  /// default constructor, the field that holds that object does. At the top that is a NotSupportedError.
  template <class T>
  static T DeepCopyByReflect(const T& obj) {
    T copy{};
    Path path;
    Copy(obj, copy, path);
    return copy;
  }

 private:
  /// The pointers that were followed to get here.
  using Path = std::vector<const void*>;

  /// The type in which BSON holds a T; void when it has none.
  template <class T>
  using Scalar =
      std::conditional_t<std::same_as<T, bool> || std::same_as<T, std::string>, T,
                         std::conditional_t<std::integral<T> || std::is_enum_v<T>, std::int64_t,
                                            std::conditional_t<std::floating_point<T>, double, void>>>;

  template <class T>
  static void Write(const T& value, BsonValue to) {
    if constexpr (Shapes::Record<T>) {
      to.SetDocument();
      Shapes::ForEachField<T>([&](auto field) { Write(value.*field.pointer, to.Member(field.name)); });
    } else if constexpr (Shapes::Pointer<T> || Shapes::Optional<T>) {
      if (!value) return;
      const auto& object = *value;
      if (typeid(object) != typeid(decltype(object))) {
        throw NkBase::NotSupportedError("A subclass would be cut down.");
      }
      Write(object, to);
    } else if constexpr (Shapes::Pair<T>) {
      Write(value.first, to.Append());
      Write(value.second, to.Append());
    } else if constexpr (Shapes::Collection<T>) {
      to.SetArray();
      for (const auto& item : value) Write(item, to.Append());
    } else if constexpr (!std::is_void_v<Scalar<T>>) {
      to.Set(static_cast<Scalar<T>>(value));
    } else {
      throw NkBase::NotSupportedError("BSON has no " + NkBase::TypeName(typeid(T)) + ".");
    }
  }

  template <class T>
  static void Read(BsonValue from, T& value) {
    if constexpr (Shapes::Record<T>) {
      Shapes::ForEachField<T>([&](auto field) { Read(from.Member(field.name), value.*field.pointer); });
    } else if constexpr (Shapes::Pointer<T>) {
      value.reset();
      const auto first = [](std::type_index) { return true; };
      if (!from.IsNull()) Shapes::MakeObject(value, first, [&](auto& object) { Read(from, object); });
    } else if constexpr (Shapes::Optional<T>) {
      value.reset();
      if (!from.IsNull()) Read(from, value.emplace());
    } else if constexpr (Shapes::Pair<T>) {
      Read(from.Element(0), value.first);
      Read(from.Element(1), value.second);
    } else if constexpr (Shapes::Container<T>) {
      value.clear();
      for (std::size_t i = 0; i < from.Count(); ++i)
        Append(value, [&](auto& item) { Read(from.Element(i), item); });
    } else if constexpr (Shapes::Collection<T>) {
      for (std::size_t i = 0; i < std::size(value); ++i) Read(from.Element(i), value[i]);
    } else if constexpr (!std::is_void_v<Scalar<T>>) {
      value = static_cast<T>(from.Get<Scalar<T>>());
    }
  }

  /// `From` is T, but for a map's entries, whose keys are constant.
  template <class From, class T>
  static void Copy(const From& from, T& to, Path& path) {
    if constexpr (Shapes::Record<T>) {
      Shapes::ForEachField<T>([&](auto field) { CopyField(from, to, field.pointer, path); });
    } else if constexpr (Shapes::Pointer<T>) {
      CopyPointer(from, to, path);
    } else if constexpr (Shapes::Optional<T>) {
      to.reset();
      if (from) Copy(*from, to.emplace(), path);
    } else if constexpr (Shapes::Pair<T>) {
      Copy(from.first, to.first, path);
      Copy(from.second, to.second, path);
    } else if constexpr (Shapes::Container<T>) {
      to.clear();
      for (const auto& source : from) Append(to, [&](auto& item) { Copy(source, item, path); });
    } else if constexpr (Shapes::Collection<T>) {
      for (std::size_t i = 0; i < std::size(to); ++i) Copy(from[i], to[i], path);
    } else {
      to = from;
    }
  }

  /// A field that cannot be copied whole is given what a new T holds there, so that no part of the copy is
  /// left in it. Without a new T to take that from, the failure is left to the field that holds this object.
  template <class T>
  static void CopyField(const T& from, T& to, auto member, Path& path) {
    if constexpr (!std::default_initializable<T>) {
      Copy(from.*member, to.*member, path);
    } else {
      const std::size_t depth = path.size();
      try {
        Copy(from.*member, to.*member, path);
      } catch (const NkBase::NotSupportedError&) {
        path.resize(depth);
        T fresh{};
        std::ranges::swap(to.*member, fresh.*member);
      }
    }
  }

  template <class T>
  static void CopyPointer(const T& from, T& to, Path& path) {
    if (!from) return to.reset();
    if (std::ranges::find(path, &from) != path.end()) {
      throw NkBase::InvalidOperationError("An object that refers to itself cannot be copied.");
    }
    path.push_back(&from);
    const auto& source = *from;
    Shapes::MakeObject(
        to, [&](std::type_index type) { return type == typeid(source); },
        [&]<class Class>(Class& object) { Copy(static_cast<const Class&>(source), object, path); });
    path.pop_back();
  }

  template <class T>
  static void Append(T& container, auto fill) {
    typename Shapes::ItemOf<T>::type item{};
    fill(item);
    container.insert(container.end(), std::move(item));
  }
};

}  // namespace NkGame
