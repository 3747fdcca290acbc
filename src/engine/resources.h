#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A picture by resource path ("Sprites/Б1b"); the renderer loads its pixels on first use.
struct Sprite {
  std::string path;
  std::string file;
};

// A sound by resource path ("Music/Б"). A clip whose file is missing or unreadable is still an object
// (so that what asked for it can be reported) but is silent and has length 0.
struct AudioClip {
  std::string path;
  std::string file;
  bool missing = false;
  float length = 0;  // seconds at pitch 1
  int frequency = 0;
  int channels = 0;
  int samples = 0;  // per channel
  // The name, as an engine would show it: the last part of the path.
  std::string name() const;
};

// App resources by path under the content folder. A resource path has no extension; ".png", ".wav",
// ".ttf", ".json" and ".txt" are tried. A missing or faulty resource is a line on stderr (once per path)
// and then plays or shows nothing. A name that would lead outside the content folder (absolute, or
// through "..") is refused the same way.
class Resources {
 public:
  explicit Resources(std::string root);
  const std::string& root() const { return root_; }

  std::shared_ptr<Sprite> LoadSprite(const std::string& path);
  std::shared_ptr<AudioClip> LoadClip(const std::string& path);
  std::optional<std::string> LoadText(const std::string& path);
  // Null when missing or malformed (with a line naming the file and the reason).
  std::optional<nlohmann::json> LoadJson(const std::string& path);
  // The file behind a resource path, or empty when there is none.
  std::string fileFor(const std::string& path, const std::vector<std::string>& extensions) const;
  // Writes `message` on stderr unless a fault of the resource at `path` has been reported already.
  void report(const std::string& path, const std::string& message);
  // The same for one fault of several resources: one line, and none later for any of them.
  void report(const std::vector<std::string>& paths, const std::string& message);
  // A relative path that stays inside the content folder.
  static bool isContentName(const std::string& path);

 private:
  // Reports a name that leads outside the content folder; true for one.
  bool refuse(const std::string& path);
  std::string root_;
  std::set<std::string> reported_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
};

// Reads length and format from a RIFF/WAVE file's header; false when it is not one.
bool readWavInfo(const std::string& file, AudioClip& clip);

}  // namespace engine
