/*
 * Plans the content's pictures: letters and their words, stickers in three styles, icons and
 * backgrounds. The plan functions choose resource names, sizes and styles, and PicturePlan turns
 * each choice into a job with a key made from the inputs. Drawing and saving happen only when a
 * job runs.
 */
#include "backgrounds.h"
#include "hashing.h"
#include "plan.h"
#include "resource_names.h"

namespace content {

namespace fs = std::filesystem;

namespace {

constexpr int button_size = 256;
constexpr int bubble_size = 256;
constexpr int song_panel_size = 512;
constexpr int word_size = 256;
constexpr int sticker_size = 256;
constexpr int icon_size = 256;

class PicturePlan {
 public:
  // The art is kept by reference and passed on to the jobs in the same way, so it must outlive the
  // jobs as well as this object.
  explicit PicturePlan(const EmojiArt& art) : art_(art) {}

  void draw(const std::string& resource, const std::string& emoji, int size,
            PictureStyle style = PictureStyle::plain) {
    // Art, size and style all enter the key, so the three pictures of one sticker get three
    // different keys.
    const std::string key =
        "picture|" + art_key(emoji) + "|" + std::to_string(size) + "|" + style_name(style);
    jobs_.add(key, png(resource), [&art = art_, emoji, size, style](const fs::path& file) {
      Surface picture = art.draw(emoji, size);
      apply_style(*picture, style);
      save_png(*picture, file);
    });
  }

  // A word's picture: its emoji, or the content's own drawing.
  void draw(const std::string& resource, const Word& word, int size) {
    if (word.drawing.empty()) return draw(resource, word.emoji, size);
    // The drawing is hashed while planning, so editing the SVG changes the key even though its
    // path stays the same.
    const std::string key = "drawing|" + hash_of_file(word.drawing) + "|" + std::to_string(size);
    jobs_.add(key, png(resource),
              [svg = word.drawing, size](const fs::path& file) { save_png(*draw_svg(svg, size), file); });
  }

  std::vector<Job> take() { return jobs_.take(); }

 private:
  // An emoji without art still gets a job: drawing it reports the problem with the others.
  std::string art_key(const std::string& emoji) const {
    try {
      return art_.key(emoji);
    } catch (const std::exception&) {
      // The emoji stays in the key, so two emoji without art do not share one.
      return "missing|" + emoji;
    }
  }

  const EmojiArt& art_;
  JobList jobs_;
};

void plan_letters(PicturePlan& plan, const ContentSource& source) {
  for (const Letter& letter : source.letters) {
    const std::string& l = letter.letter;
    // Names count from 1 and the list from 0: k = 2 takes words[1] and ends its names in "2b" and
    // "2". Each letter needs at least two words.
    for (int k : {1, 2}) {
      const Word& word = letter.words[k - 1];
      plan.draw("Sprites/" + l + std::to_string(k) + "b", word, button_size);
      plan.draw("Sprites/" + l + std::to_string(k), word, bubble_size);
    }
    const Word& image = letter.words.front();
    plan.draw("Sprites/" + image.text, image, song_panel_size);
    plan.draw("Sprites/" + image.text + "1", image, bubble_size);
    for (const Word& word : letter.words) plan.draw(word_picture(word.text), word, word_size);
  }
}

void plan_stickers(PicturePlan& plan, const std::vector<Sticker>& stickers) {
  // The position in the list is the sticker's only identity in the file names, so reordering the
  // list moves pictures to other names.
  for (size_t n = 0; n < stickers.size(); ++n) {
    plan.draw(sticker_picture(n), stickers[n].emoji, sticker_size);
    plan.draw(sticker_place(n), stickers[n].emoji, sticker_size, PictureStyle::place);
    plan.draw(sticker_shadow(n), stickers[n].emoji, sticker_size, PictureStyle::shadow);
  }
}

}  // namespace

std::vector<Job> plan_pictures(const PlanContext& context, const EmojiArt& art) {
  PicturePlan plan(art);
  plan_letters(plan, context.source);
  plan_stickers(plan, context.source.stickers);
  for (const Icon& icon : context.source.icons)
    plan.draw("Icons/" + icon.name, icon.emoji, icon_size,
              icon.faded ? PictureStyle::faded : PictureStyle::plain);
  return plan.take();
}

std::vector<Job> plan_backgrounds() {
  JobList jobs;
  // The variant is copied into the job, because the loop variable is gone when the job runs.
  for (int variant : {1, 2, 3})
    jobs.add("background|" + std::to_string(variant), jpg("Sprites/bg" + std::to_string(variant)),
             [variant](const fs::path& file) { save_jpg(*draw_background(variant), file); });
  return jobs.take();
}

}  // namespace content
