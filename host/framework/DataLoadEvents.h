/*
 * Carries the outcome of a load in pooled event objects, with a class each for the success and the
 * failure of three kinds of data. Create takes an object from ReferencePool and fills in all its
 * fields; once fired, it is released to the pool by EventComponent after its subscribers have run.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "host/framework/GameEventArgs.h"

namespace NkHost {

/// How the loading of a config, a data table or a dictionary ended.
template <class Derived>
class DataLoadEvent : public GameEvent<Derived> {
 public:
  static std::shared_ptr<Derived> Create(std::string assetName, std::any userData,
                                         std::string errorMessage = {}) {
    // Derived makes the pool hand out the concrete class, so LoadConfigFailureEventArgs::Create
    // returns that very type.
    auto event = ReferencePool::Acquire<Derived>();
    event->m_AssetName = std::move(assetName);
    event->m_UserData = std::move(userData);
    event->m_ErrorMessage = std::move(errorMessage);
    return event;
  }

  const std::string& AssetName() const { return m_AssetName; }
  /// What was handed in with the request.
  const std::any& UserData() const { return m_UserData; }
  /// Empty for a success.
  const std::string& ErrorMessage() const { return m_ErrorMessage; }

  // The std::any owns its value, so without the reset an idle object could keep a caller's data
  // alive. A new field needs clearing here too.
  void Clear() override {
    m_AssetName.clear();
    m_UserData.reset();
    m_ErrorMessage.clear();
  }

 private:
  std::string m_AssetName;
  std::any m_UserData;
  std::string m_ErrorMessage;
};

class LoadConfigSuccessEventArgs final : public DataLoadEvent<LoadConfigSuccessEventArgs> {};
class LoadConfigFailureEventArgs final : public DataLoadEvent<LoadConfigFailureEventArgs> {};
class LoadDataTableSuccessEventArgs final : public DataLoadEvent<LoadDataTableSuccessEventArgs> {};
class LoadDataTableFailureEventArgs final : public DataLoadEvent<LoadDataTableFailureEventArgs> {};
class LoadDictionarySuccessEventArgs final : public DataLoadEvent<LoadDictionarySuccessEventArgs> {};
class LoadDictionaryFailureEventArgs final : public DataLoadEvent<LoadDictionaryFailureEventArgs> {};

}  // namespace NkHost
