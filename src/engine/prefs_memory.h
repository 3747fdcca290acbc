/*
 * Implements the preference store over one map, where a write replaces both the value and the type
 * held under its key.
 */
#pragma once
#include <map>
#include <string>

#include "engine/prefs.h"

namespace engine {

// Keeps the values in a sorted map; Save has nothing to do.
class MemoryPrefs : public Prefs {
 public:
  void SetInt(const std::string& key, int32_t value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  std::optional<Value> Get(const std::string& key) const override;
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_.clear(); }
  void Save() override {}
  std::vector<std::string> Keys() const override;

 protected:
  // Protected so that a derived store can load it in one move and compare old values before a
  // write.
  std::map<std::string, Value> values_;
};

}  // namespace engine
