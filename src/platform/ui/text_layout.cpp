/*
 * Turns marked-up text into placed glyphs. `MakeCells` gives each character an advance,
 * `BreakLines` cuts the cells into lines with `LineEnd`, and `Of` repeats the cutting at smaller
 * sizes until the text fits or may shrink no further, then places the glyphs. Widths are held in
 * ems of the text's size, so a smaller size only changes the room and the cells are made once.
 */
#include "platform/ui/text_layout.h"

#include "platform/ui/markup.h"

namespace {

// In ems. The base line lies so that capitals and Japanese and Korean characters are centred in their line.
constexpr float kLineHeight = 1.3f;
constexpr float kAscent = 1.02f;
constexpr float kBlankAboveAndBelow = 0.3f;  // may stand outside the box
// In ems; absorbs rounding when a text is exactly as wide as its room.
constexpr float kTolerance = 0.01f;

constexpr float kShrinkStep = 0.96f;
constexpr size_t kLongestPhrase = 5;  // characters that may move down a line to stay together
constexpr size_t kLongestLabel = 12;
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー〜～…‥」』）】〕〉》”’ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々％,.!?:;)]%";
constexpr std::u32string_view kNeverLast = U"「『（【〔〈《“‘([+";

struct Cell {
    char32_t code;
    const Glyph* glyph;  // null for blank space
    float scale;         // of the text's size
    float advance;       // in the text's ems
    std::optional<Color> color;
};

struct Line {
    size_t begin;
    size_t end;
    float width = 0.0f;  // these two in the text's ems
    float scale = 0.0f;
};

bool IsSpace(char32_t code) {
    return code == ' ' || code == '\t' || code == kZeroWidthSpace || code == 0x3000;
}

// Korean is left out: it has spaces, and reads best with its words kept whole.
bool IsWrittenWithoutSpaces(char32_t code) {
    return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t left, char32_t right) {
    // The order of these tests matters. A space stays at the end of its line and never opens the
    // next, and a no-break space forbids a break even beside a plain space.
    if (IsSpace(right) || left == kNoBreakSpace || right == kNoBreakSpace) return false;
    if (IsSpace(left)) return true;
    if (kNeverFirst.find(right) != kNeverFirst.npos || kNeverLast.find(left) != kNeverLast.npos) return false;
    // A hyphen allows a break before a letter but not before a digit, so `10-20` stays whole.
    return IsWrittenWithoutSpaces(left) || IsWrittenWithoutSpaces(right) || (left == '-' && right >= 'A');
}

bool IsHiragana(char32_t code) {
    return code >= 0x3041 && code <= 0x309F;
}

/// Japanese may break almost anywhere, but reads best when a word keeps its endings and particles.
bool BeginsPhrase(char32_t left, char32_t right) {
    // In 私は学校 a phrase begins at 学, because は before it is hiragana and 学 is not.
    return IsSpace(left) || left == U'、' || left == U'。' || (IsHiragana(left) && !IsHiragana(right));
}

std::vector<Cell> MakeCells(std::string_view text, const TextStyle& style) {
    std::vector<Cell> cells;
    for (const ui::MarkedCharacter& character : ui::ParseMarkup(text)) {
        const char32_t code = character.code;
        // Relative to the text's size, so that marked text shrinks with the rest: <size=48> in a
        // text of 36 gives 1.33. The caller must have ruled out a size of 0.
        const float scale = character.size ? *character.size / style.size : 1.0f;
        const FontFace face = character.bold && style.face == FontFace::Body ? FontFace::Bold : style.face;
        const bool blank = IsSpace(code) || code == kNoBreakSpace || code == '\n';
        // Blanks borrow the width of a plain space, except the wide space 0x3000, which keeps its
        // own.
        const Glyph& glyph = ui::FindGlyph(face, blank && code != 0x3000 ? ' ' : code);
        if (!blank && !cells.empty() && cells.back().glyph) {
            // Kerning goes into the advance of the cell before, which moves this glyph and all
            // after it. A blank has no glyph and so ends the pairing.
            cells.back().advance += ui::Kerning(*cells.back().glyph, glyph) * scale;
        }
        const float advance = code == '\n' || code == kZeroWidthSpace ? 0.0f : glyph.advance * scale;
        cells.push_back({code, blank ? nullptr : &glyph, scale, advance, character.color});
    }
    return cells;
}

/// Where the line that starts at `begin` ends.
size_t LineEnd(const std::vector<Cell>& cells, size_t begin, float room, bool& splitsWord) {
    // Three candidates are remembered while the line fills: the start of a phrase, any permitted
    // break, and, if nothing else is found, the place after a no-break space.
    size_t phraseBreak = begin;
    size_t goodBreak = begin;
    size_t lastResort = begin;
    float width = 0.0f;
    for (size_t i = begin; i < cells.size(); ++i) {
        // The line break belongs to the line it ends, so one at the very end of the text adds no
        // empty line.
        if (cells[i].code == '\n') return i + 1;
        if (i > begin && MayBreakBetween(cells[i - 1].code, cells[i].code)) goodBreak = i;
        if (goodBreak == i && i > begin && BeginsPhrase(cells[i - 1].code, cells[i].code)) phraseBreak = i;
        if (i > begin && cells[i - 1].code == kNoBreakSpace) lastResort = i;
        width += cells[i].advance;
        // Blanks may hang past the edge. The first cell is accepted however wide it is; without
        // that a line could be empty and `BreakLines` would never advance.
        if (width <= room + kTolerance || !cells[i].glyph || i == begin) continue;
        // A phrase moves down only if it is short and leaves at least half of the line: when cell
        // 6 of a line overflows, the phrase may begin at 3 or later; at cell 20, at 15 or later.
        if (phraseBreak > begin && i - phraseBreak <= std::min(kLongestPhrase, (i - begin) / 2)) return phraseBreak;
        if (goodBreak > begin) return goodBreak;
        if (lastResort > begin) return lastResort;
        splitsWord = true;
        return i;
    }
    return cells.size();
}

std::vector<Line> BreakLines(const std::vector<Cell>& cells, float room, bool& splitsWord) {
    std::vector<Line> lines;
    for (size_t begin = 0; begin < cells.size(); begin = lines.back().end) {
        Line line{begin, LineEnd(cells, begin, room, splitsWord)};
        float pen = 0.0f;
        for (size_t i = line.begin; i < line.end; ++i) {
            pen += cells[i].advance;
            // The width ends at the last glyph, so trailing blanks do not push centred or
            // right-aligned text aside.
            if (cells[i].glyph) line.width = pen;
            line.scale = std::max(line.scale, cells[i].scale);
        }
        lines.push_back(line);
    }
    return lines;
}

/// A label is better a little smaller than broken in the middle of a phrase.
bool IsBadlyBrokenLabel(const std::vector<Cell>& cells, const std::vector<Line>& lines) {
    if (cells.size() > kLongestLabel || lines.size() < 2) return false;
    // Only the first break is judged. A line break written in the text does not count as bad,
    // because it is not a character of a script without spaces.
    const char32_t left = cells[lines[1].begin - 1].code;
    return IsWrittenWithoutSpaces(left) && !BeginsPhrase(left, cells[lines[1].begin].code);
}

Vector2 Extent(const std::vector<Line>& lines, float lineSpacing) {
    Vector2 extent;
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width);
        // Line spacing applies between lines, not after the last: two lines with a spacing of 1.5
        // take 1.3 * 1.5 + 1.3 = 3.25 ems.
        extent.y += line.scale * kLineHeight * (&line == &lines.back() ? 1.0f : lineSpacing);
    }
    return extent;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vector2 box) {
    TextLayout layout;
    if (text.empty() || !(style.size > 0.0f)) return layout;
    const std::vector<Cell> cells = MakeCells(text, style);

    std::vector<Line> lines;
    // From 36 with a minimum of 34 the sizes tried are 36, 34.56 and 34. The maximum makes the
    // last step land on the minimum, where `canShrink` ends the loop.
    for (layout.size = style.size;; layout.size = std::max(style.minSize, layout.size * kShrinkStep)) {
        const Vector2 room = box / layout.size;
        layout.splitsWord = false;
        lines = BreakLines(cells, style.wrap && box.x > 0.0f ? room.x : INFINITY, layout.splitsWord);
        const Vector2 extent = Extent(lines, style.lineSpacing);
        layout.extent = extent * layout.size;
        // The blank part of a line may stick out: a single line of 1.3 ems fits a box 1 em high.
        layout.overflows = extent.x > room.x + kTolerance || extent.y - kBlankAboveAndBelow > room.y + kTolerance;
        const bool canShrink = style.minSize > 0.0f && layout.size > style.minSize;
        if (!canShrink || !(layout.overflows || layout.splitsWord || IsBadlyBrokenLabel(cells, lines))) break;
    }

    layout.lines = static_cast<int>(lines.size());
    const Vector2 align = AlignFraction(style.align);
    // Heights grow upwards from the bottom of the box. For an extent of 40 centred in a box of
    // 100, the top is 40 + 60 * 0.5 = 70, and the text spans 30 to 70.
    float top = layout.extent.y + (box.y - layout.extent.y) * align.y;
    for (const Line& line : lines) {
        Vector2 pen((box.x - line.width * layout.size) * align.x, top - kAscent * line.scale * layout.size);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Cell& cell = cells[i];
            if (cell.glyph) layout.glyphs.push_back({cell.glyph, pen, cell.scale * layout.size, cell.color});
            pen.x += cell.advance * layout.size;
        }
        top -= line.scale * kLineHeight * style.lineSpacing * layout.size;
    }
    return layout;
}
