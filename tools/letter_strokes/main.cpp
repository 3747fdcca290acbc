// The author's tool for the tracing board's strokes. The author writes each stroke of each letter as a few
// waypoints, in the order and direction a first reader teaches, as fractions of the letter's ink box
// (0,0 its top-left corner, 1,1 its bottom-right); the tool puts them onto the middle line of the letter as
// the board shows it and follows that line from one waypoint to the next, so that the stroke keeps to the
// ink. A stroke of one waypoint is a dot (the dots of Ё). It writes the strokes as fractions of the board
// and can draw every letter with its strokes into one picture, to be looked at.
//
//   letter_strokes --font main.ttf --waypoints W.json [--out strokes.json] [--sheet sheet.png]
//                  [--letters ЕЖЗ] [--cell PIXELS]
// (--letters draws only those letters on the sheet, --cell the size of each.)

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <queue>
#include <string>
#include <vector>

#include "engine/utf8.h"
#include "glyph_ink.h"

namespace {

constexpr int kSize = 512;
int kCell = 200;

struct Pixel {
  int x = 0, y = 0;
};

struct Letter {
  glyphInk::Mask ink, skeleton;
  glyphInk::Box box;
};

Letter letterOf(const std::string& font, const std::string& text) {
  Letter letter;
  letter.ink = glyphInk::inkOf(font, text, kSize);
  letter.skeleton = glyphInk::skeletonOf(letter.ink);
  letter.box = glyphInk::boxOf(letter.ink);
  return letter;
}

Pixel inBox(const glyphInk::Box& box, double fx, double fy) {
  return {static_cast<int>(std::lround(box.x0 + fx * (box.x1 - box.x0))),
          static_cast<int>(std::lround(box.y0 + fy * (box.y1 - box.y0)))};
}

Pixel nearestOn(const glyphInk::Mask& mask, Pixel p) {
  Pixel best = p;
  long bestD = -1;
  for (int y = 0; y < mask.size; ++y)
    for (int x = 0; x < mask.size; ++x)
      if (mask.at(x, y)) {
        long d = long(x - p.x) * (x - p.x) + long(y - p.y) * (y - p.y);
        if (bestD < 0 || d < bestD) bestD = d, best = {x, y};
      }
  return best;
}

// The shortest way from a to b along the skeleton (both on it); empty when they are not joined.
std::vector<Pixel> along(const glyphInk::Mask& skeleton, Pixel a, Pixel b) {
  const int n = skeleton.size;
  std::vector<double> cost(static_cast<size_t>(n * n), 1e18);
  std::vector<int> from(static_cast<size_t>(n * n), -1);
  using Item = std::pair<double, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  cost[a.y * n + a.x] = 0;
  open.push({0, a.y * n + a.x});
  while (!open.empty()) {
    auto [c, i] = open.top();
    open.pop();
    if (c > cost[i]) continue;
    if (i == b.y * n + b.x) break;
    int x = i % n, y = i / n;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx || dy) && skeleton.at(x + dx, y + dy)) {
          int j = (y + dy) * n + x + dx;
          double step = (dx && dy) ? std::sqrt(2.0) : 1.0;
          if (c + step < cost[j]) cost[j] = c + step, from[j] = i, open.push({cost[j], j});
        }
      }
  }
  std::vector<Pixel> way;
  int at = b.y * n + b.x;
  if (cost[at] >= 1e17) return way;
  for (; at != -1; at = from[at]) way.push_back({at % n, at / n});
  std::reverse(way.begin(), way.end());
  return way;
}

// The middle line jogs where strokes meet (the crossbar of А, the arms of К): each point goes to the
// average of its neighbours along the way, the ends stay.
std::vector<Pixel> smoothed(const std::vector<Pixel>& way) {
  constexpr int kReach = 22;
  const int n = static_cast<int>(way.size());
  std::vector<Pixel> out = way;
  for (int i = 1; i + 1 < n; ++i) {
    int reach = std::min({kReach, i, n - 1 - i});
    double x = 0, y = 0;
    for (int k = i - reach; k <= i + reach; ++k) x += way[k].x, y += way[k].y;
    out[i] = {int(std::lround(x / (2 * reach + 1))), int(std::lround(y / (2 * reach + 1)))};
  }
  return out;
}

double offLine(Pixel p, Pixel a, Pixel b) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len == 0) return std::hypot(p.x - a.x, p.y - a.y);
  return std::fabs(dx * (a.y - p.y) - dy * (a.x - p.x)) / len;
}

void simplify(const std::vector<Pixel>& in, size_t first, size_t last, double epsilon,
              std::vector<Pixel>& out) {
  double worst = 0;
  size_t at = first;
  for (size_t i = first + 1; i < last; ++i)
    if (double d = offLine(in[i], in[first], in[last]); d > worst) worst = d, at = i;
  if (worst > epsilon) {
    simplify(in, first, at, epsilon, out);
    simplify(in, at, last, epsilon, out);
  } else {
    out.push_back(in[last]);
  }
}

// A dot: a short dash across the middle of the ink blob nearest the waypoint.
std::vector<Pixel> dotAt(const Letter& letter, Pixel p) {
  Pixel c = nearestOn(letter.ink, p);
  int left = c.x, right = c.x;
  while (letter.ink.at(left - 1, c.y)) --left;
  while (letter.ink.at(right + 1, c.y)) ++right;
  int mid = (left + right) / 2, half = std::max(1, (right - left) / 4);
  return {{mid - half, c.y}, {mid + half, c.y}};
}

// A free end of the middle line, or the fork that thinning makes of a flared end.
bool nearAFreeEnd(const glyphInk::Mask& skeleton, Pixel p) {
  constexpr int kFork = 40;
  for (int y = p.y - kFork; y <= p.y + kFork; ++y)
    for (int x = p.x - kFork; x <= p.x + kFork; ++x)
      if (skeleton.at(x, y) && glyphInk::neighboursOf(skeleton, x, y) == 1) return true;
  return false;
}

// The middle line stops short of a letter's free end by about half the line's width: a stroke that ends
// there is drawn on, in its own direction, to a little before the end of the ink.
void reachTheEnd(const Letter& letter, std::vector<Pixel>& way, bool atEnd) {
  constexpr int kBack = 12, kShortOfEdge = 14, kFurthest = 60;
  const int n = static_cast<int>(way.size());
  if (n < kBack) return;
  Pixel tip = atEnd ? way.back() : way.front();
  if (!nearAFreeEnd(letter.skeleton, tip)) return;
  Pixel from = way[atEnd ? n - kBack : kBack - 1];
  double dx = tip.x - from.x, dy = tip.y - from.y, len = std::hypot(dx, dy);
  if (len == 0) return;
  dx /= len, dy /= len;
  int inside = 0;
  while (inside < kFurthest &&
         letter.ink.at(int(std::lround(tip.x + dx * (inside + 1))), int(std::lround(tip.y + dy * (inside + 1)))))
    ++inside;
  int reach = inside - kShortOfEdge;
  if (reach < 2) return;
  Pixel end{int(std::lround(tip.x + dx * reach)), int(std::lround(tip.y + dy * reach))};
  if (atEnd)
    way.push_back(end);
  else
    way.insert(way.begin(), end);
}

std::vector<Pixel> strokeOf(const Letter& letter, const nlohmann::json& waypoints, const std::string& name) {
  std::vector<Pixel> snapped;
  for (const auto& w : waypoints)
    snapped.push_back(nearestOn(letter.skeleton, inBox(letter.box, w[0].get<double>(), w[1].get<double>())));
  if (snapped.size() == 1) return dotAt(letter, inBox(letter.box, waypoints[0][0], waypoints[0][1]));
  std::vector<Pixel> way{snapped.front()};
  for (size_t i = 1; i < snapped.size(); ++i) {
    auto part = along(letter.skeleton, snapped[i - 1], snapped[i]);
    if (part.empty()) {
      std::cerr << "letter_strokes: " << name << ": waypoints " << i << " and " << i + 1
                << " lie on parts of the letter that do not meet\n";
      continue;
    }
    way.insert(way.end(), part.begin() + 1, part.end());
  }
  way = smoothed(way);
  reachTheEnd(letter, way, false);
  reachTheEnd(letter, way, true);
  std::vector<Pixel> simple{way.front()};
  if (way.size() > 1) simplify(way, 0, way.size() - 1, 1.2, simple);
  return simple;
}

double round3(double v) { return std::round(v * 1000) / 1000; }

// --- the sheet --------------------------------------------------------------------------------------------

void put(SDL_Surface* s, int x, int y, Uint32 color) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return;
  static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = color;
}

void disc(SDL_Surface* s, double cx, double cy, double r, Uint32 color) {
  for (int y = int(cy - r); y <= int(cy + r); ++y)
    for (int x = int(cx - r); x <= int(cx + r); ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) put(s, x, y, color);
}

void line(SDL_Surface* s, double x0, double y0, double x1, double y1, double r, Uint32 color) {
  int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0)));
  for (int i = 0; i <= steps; ++i) disc(s, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, r, color);
}

void drawCell(SDL_Surface* sheet, int ox, int oy, const Letter& letter, const nlohmann::json& strokes) {
  auto* f = sheet->format;
  double k = double(kCell) / kSize;
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      int sx = int(x / k), sy = int(y / k);
      Uint32 c = letter.skeleton.at(sx, sy) ? SDL_MapRGB(f, 60, 60, 60)
                 : letter.ink.at(sx, sy)    ? SDL_MapRGB(f, 215, 215, 225)
                                            : SDL_MapRGB(f, 255, 255, 255);
      put(sheet, ox + x, oy + y, c);
    }
  const Uint32 colors[] = {SDL_MapRGB(f, 220, 30, 30), SDL_MapRGB(f, 20, 160, 40), SDL_MapRGB(f, 30, 80, 220),
                           SDL_MapRGB(f, 230, 140, 0), SDL_MapRGB(f, 160, 40, 200)};
  int n = 0;
  for (const auto& stroke : strokes) {
    Uint32 c = colors[n++ % 5];
    for (size_t i = 1; i < stroke.size(); ++i)
      line(sheet, ox + stroke[i - 1][0].get<double>() * kCell, oy + stroke[i - 1][1].get<double>() * kCell,
           ox + stroke[i][0].get<double>() * kCell, oy + stroke[i][1].get<double>() * kCell, 1.2, c);
    disc(sheet, ox + stroke[0][0].get<double>() * kCell, oy + stroke[0][1].get<double>() * kCell, 5, c);
    // The way on: a small mark a little before the end.
    const auto& last = stroke.back();
    disc(sheet, ox + last[0].get<double>() * kCell, oy + last[1].get<double>() * kCell, 2.5,
         SDL_MapRGB(f, 0, 0, 0));
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string font, waypointsFile, out, sheetFile, only, cell;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    (a == "--font"        ? font
     : a == "--waypoints" ? waypointsFile
     : a == "--out"       ? out
     : a == "--letters"   ? only
     : a == "--cell"      ? cell
                          : sheetFile) = argv[i + 1];
  }
  if (!cell.empty()) kCell = std::max(50, std::atoi(cell.c_str()));
  nlohmann::json waypoints = nlohmann::json::object();
  if (!waypointsFile.empty()) {
    std::ifstream in(waypointsFile);
    waypoints = nlohmann::json::parse(in, nullptr, true, true);
  }
  const auto letters = utf8::split("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  nlohmann::ordered_json strokes = nlohmann::ordered_json::object();
  std::map<std::string, Letter> drawn;
  for (const auto& name : letters) {
    drawn[name] = letterOf(font, name);
    auto& list = strokes[name] = nlohmann::ordered_json::array();
    if (!waypoints.contains(name)) continue;
    for (const auto& w : waypoints[name]) {
      nlohmann::ordered_json points = nlohmann::ordered_json::array();
      for (Pixel p : strokeOf(drawn[name], w, name))
        points.push_back({round3((p.x + 0.5) / kSize), round3((p.y + 0.5) / kSize)});
      list.push_back(points);
    }
  }
  if (!out.empty()) {
    std::ofstream file(out);
    file << "{\n";
    for (size_t i = 0; i < letters.size(); ++i)
      file << " \"" << letters[i] << "\": " << strokes[letters[i]].dump() << (i + 1 < letters.size() ? ",\n" : "\n");
    file << "}\n";
  }
  if (!sheetFile.empty()) {
    auto shown = only.empty() ? letters : utf8::split(only);
    const int columns = std::min<int>(11, static_cast<int>(shown.size()));
    const int rows = int(shown.size() + columns - 1) / columns;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * (kCell + 6), rows * (kCell + 6), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 90, 90, 90));
    for (size_t i = 0; i < shown.size(); ++i)
      drawCell(sheet, int(i % columns) * (kCell + 6) + 3, int(i / columns) * (kCell + 6) + 3,
               drawn[shown[i]], strokes[shown[i]]);
    IMG_SavePNG(sheet, sheetFile.c_str());
    SDL_FreeSurface(sheet);
  }
  return 0;
}
