#pragma once

namespace engine {
class Resources;
}

// Checks the content folder at start-up: every JSON file reads, every sound is a PCM WAV file, every
// picture is a PNG file; each letter list holds its letters with their sounds and pictures, and the level
// data holds its levels with the words, pictures and sounds they name. A fault is a line on stderr that
// names the file and the entry; the loaders that meet the same fault later stay quiet. The game goes on
// with what there is.
void checkContent(engine::Resources& resources);
