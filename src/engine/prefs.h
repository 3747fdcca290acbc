#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The persistent key-value preference store. A write is visible to every later read at once and
// reaches disk at the next Save() or at the end of the frame in which it was made; an orderly quit saves
// too. A key holds one 32-bit integer, 32-bit float or string.
class Prefs {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  virtual ~Prefs() = default;

  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  // A flag that describes only the run in progress (set as it starts, cleared as it ends): its change
  // reaches the disk with the next change of another key or as the store closes, never on its own, so that
  // a run that changes nothing lasting writes nothing.
  virtual void SetRunFlag(const std::string& key, int32_t value) { SetInt(key, value); }
  virtual std::optional<Value> Get(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() = 0;
  // Why the last Save did not reach the disk; empty when it did.
  virtual std::string saveError() const { return {}; }
  // The world calls this at the end of every frame: what the frame changed reaches the disk, so that a
  // crash loses no more than the frame in progress. A store in memory has nothing to do.
  virtual void FrameEnded() {}
  // Every stored key, sorted.
  virtual std::vector<std::string> Keys() const = 0;

  bool HasKey(const std::string& key) const { return Get(key).has_value(); }
  // A value of another type than asked for reads as the default.
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
};

// Keeps everything in memory: for tests, and the fallback when no store file can be opened.
std::unique_ptr<Prefs> makeMemoryPrefs();

// A store in an SQLite file (WAL journal, synchronous FULL). Save writes the keys whose values changed in
// one transaction, and nothing when none did. A stored value the store cannot hold (an integer beyond
// 32 bits, a value of another type) is set aside in the table prefs_aside with a line on stderr, and only
// its key reads as missing. A file that is not a valid store is moved aside with a line on stderr, and a
// fresh store starts with the values it still gives. A store that cannot be written (a read-only file or
// folder, a full disk, a newer layout) is read as far as it can be and left as it is: changes stay in
// memory, one line on stderr says so and saveError() says why. Returns null with `error` set when there
// is no store to read and none can be made; a file made for nothing is removed again.
std::unique_ptr<Prefs> openSqlitePrefs(const std::string& path, std::string& error);

// The store the running game uses; set once by the app before the first scene is built.
class PlayerPrefs {
 public:
  static void Use(Prefs* store);
  static Prefs& store();
};

}  // namespace engine
