#include "core/collection/collection_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/app/file_system.h"
#include "core/collection/group_name.h"
#include "core/color/color_text.h"
#include "core/color/rgb_color.h"
#include "core/text/gbk_unicode.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tintara {
namespace {

// The reader's word buffer holds 255 bytes; a header "[name]" therefore allows 253-byte names.
constexpr size_t kMaxWordLength = 255;
constexpr std::string_view kLineEnd = "\r\n";

// The form this program writes every colour in, "#%HR%HG%HB": '#' and six upper-case digits.
// Collections run to millions of colours, so that form is written and read in line here; any
// other word is left to the colour text reader.
constexpr char kWebColorMark = '#';
constexpr size_t kWebColorLength = 7;
constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";
// How many colours the reader decodes before it appends them to their group.
constexpr size_t kColorBlock = 4096;
// A hand edit leaves a few stray words (a colour mistyped, a note); a file with more words the
// reader cannot take is some other kind of file, or this one damaged.
constexpr size_t kHandEditSkippedWords = 8;
static_assert(std::endian::native == std::endian::little, "the reader decodes bytes little-endian");

// The value of every pair of upper-case digits, indexed by the two bytes as they lie in memory
// (little-endian: the first digit in the low byte); kNoPair for any other two bytes.
constexpr std::uint16_t kNoPair = 0x100;

constexpr std::array<std::uint16_t, 0x10000> MakePairValues() {
  std::array<std::uint16_t, 0x10000> values{};
  values.fill(kNoPair);
  for (size_t high = 0; high < kUpperHexDigits.size(); ++high) {
    for (size_t low = 0; low < kUpperHexDigits.size(); ++low) {
      const auto first = static_cast<unsigned char>(kUpperHexDigits[high]);
      const auto second = static_cast<unsigned char>(kUpperHexDigits[low]);
      values[first | second << 8] = static_cast<std::uint16_t>(high << 4 | low);
    }
  }
  return values;
}
constexpr std::array<std::uint16_t, 0x10000> kPairValues = MakePairValues();

void AppendWebColor(std::string& text, ColorValue color) {
  const RgbColor rgb(color);
  const char word[kWebColorLength] = {kWebColorMark,
                                      kUpperHexDigits[rgb.R() >> 4],
                                      kUpperHexDigits[rgb.R() & 0xF],
                                      kUpperHexDigits[rgb.G() >> 4],
                                      kUpperHexDigits[rgb.G() & 0xF],
                                      kUpperHexDigits[rgb.B() >> 4],
                                      kUpperHexDigits[rgb.B() & 0xF]};
  text.append(word, kWebColorLength);
}

// The six digits of a written colour, from `digits` on; false unless all are upper-case digits.
bool DecodeWrittenDigits(const char* digits, ColorValue& color) {
  const auto pair = [&](size_t offset) -> ColorValue {
    std::uint16_t bytes;
    std::memcpy(&bytes, digits + offset, sizeof bytes);
    return kPairValues[bytes];
  };
  const ColorValue red = pair(0), green = pair(2), blue = pair(4);
  if ((red | green | blue) & kNoPair) return false;
  // MakeColorValue's layout, without narrowing values already known to fit a byte.
  color = red | green << 8 | blue << 16;
  return true;
}

// Decodes a written colour that starts at `pos` and ends the word; false for anything else.
bool ReadWrittenColor(std::string_view text, size_t pos, ColorValue& color) {
  if (text.size() - pos < kWebColorLength || text[pos] != kWebColorMark) return false;
  const size_t end = pos + kWebColorLength;
  if (end < text.size() && !IsWordSpace(static_cast<unsigned char>(text[end]))) return false;
  return DecodeWrittenDigits(text.data() + pos + 1, color);
}

// The unit every colour but the text's last is written as: the colour and one white space.
constexpr size_t kWrittenUnitLength = kWebColorLength + 1;

// ReadWrittenColor for a unit that lies wholly inside the text, which spares it the bounds
// checks: the run reader's inner loop.
bool ReadWrittenUnit(const char* unit, ColorValue& color) {
  // The digits are decoded whatever the frame, so that the loop tests both in one branch.
  const bool framed =
      unit[0] == kWebColorMark && IsWordSpace(static_cast<unsigned char>(unit[kWebColorLength]));
  return DecodeWrittenDigits(unit + 1, color) & framed;
}

// Decodes two units in a row, 16 bytes, into out[0] and out[1]; false unless both are
// written colours, each followed by a single space, the form every colour of a line but its
// last has. The text's other forms are left to ReadWrittenUnit.
bool ReadTwoWrittenUnits(const char* units, ColorValue* out) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
  const __m128i frame =
      _mm_setr_epi8(kWebColorMark, 0, 0, 0, 0, 0, 0, ' ', kWebColorMark, 0, 0, 0, 0, 0, 0, ' ');
  constexpr int kFrameBytes = 0x8181;  // bytes 0, 7, 8 and 15
  constexpr int kDigitBytes = 0x7E7E;  // bytes 1 to 6 and 9 to 14
  const auto within = [&](char low, char high) {
    // Signed compares: bytes from 0x80 on are below every digit.
    return _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(static_cast<char>(low - 1))),
                         _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(high + 1))));
  };
  const __m128i letters = within('A', 'F');
  const int framed = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, frame));
  const int digits = _mm_movemask_epi8(_mm_or_si128(within('0', '9'), letters));
  if ((framed & kFrameBytes) != kFrameBytes || (digits & kDigitBytes) != kDigitBytes) return false;
  // '0'..'9' carry their value in the low four bits, 'A'..'F' theirs minus 9.
  const __m128i nibbles = _mm_add_epi8(_mm_and_si128(bytes, _mm_set1_epi8(0x0F)),
                                       _mm_and_si128(letters, _mm_set1_epi8(9)));
  // One byte on, each 16-bit lane holds a digit pair: the high digit in its low byte. Lanes 0
  // to 2 and 4 to 6 are the two colours' R, G and B; lanes 3 and 7 straddle the frame.
  const __m128i pairs = _mm_srli_si128(nibbles, 1);
  const __m128i values = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(pairs, 4), _mm_set1_epi16(0xF0)),
                                      _mm_srli_epi16(pairs, 8));
  // Narrowed to bytes, R G B and a straddling byte form each colour's 32 bits; that last byte
  // is cleared, which leaves MakeColorValue's layout.
  const __m128i colors = _mm_and_si128(_mm_packus_epi16(values, values),
                                       _mm_set1_epi32(static_cast<int>(kMaxColorValue)));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), colors);
  return true;
#else
  return units[kWebColorLength] == ' ' && units[kWrittenUnitLength + kWebColorLength] == ' ' &&
         (ReadWrittenUnit(units, out[0]) & ReadWrittenUnit(units + kWrittenUnitLength, out[1]));
#endif
}

// Appends the run of written colours that starts at `pos` to the group, white space between
// them skipped, and moves `pos` to the first word that is not one; false when there is none.
// The colours are decoded into `buffer` and appended in blocks, which keeps the group's vector
// (bounds checked and written back once per colour) out of the inner loop.
bool AppendWrittenColors(std::string_view text, size_t& pos, std::vector<ColorValue>& buffer,
                         ColorGroup& group) {
  const size_t start = pos;
  for (bool more = true; more;) {
    size_t count = 0;
    while (count < buffer.size()) {
      // Units that lie wholly inside the text, one straight after the other, as written.
      const size_t units =
          std::min(buffer.size() - count, (text.size() - pos) / kWrittenUnitLength);
      const char* const first = text.data() + pos;
      ColorValue* const out = buffer.data() + count;
      size_t read = 0;
      // Two units a turn; a pair that is not two plain units is read again one by one below.
      while (read + 2 <= units &&
             ReadTwoWrittenUnits(first + read * kWrittenUnitLength, out + read)) {
        read += 2;
      }
      while (read < units && ReadWrittenUnit(first + read * kWrittenUnitLength, out[read])) ++read;
      count += read;
      pos += read * kWrittenUnitLength;
      if (count == buffer.size()) break;
      // Anything else: the text's last colour, or more white space than one byte.
      if (!ReadWrittenColor(text, pos, buffer[count])) {
        more = false;
        break;
      }
      ++count;
      pos = std::min(pos + kWrittenUnitLength, text.size());
      while (pos < text.size() && IsWordSpace(static_cast<unsigned char>(text[pos]))) ++pos;
    }
    group.Append(std::span<const ColorValue>(buffer.data(), count));
  }
  return pos != start;
}

// Reads collection text piece by piece: words may be split between pieces, so the unfinished
// word at the end of a piece is carried over to the next one.
class CollectionTextReader {
 public:
  explicit CollectionTextReader(ColorCollection& collection)
      : collection_(collection), buffer_(kColorBlock) {
    collection.CreateGroup(kDefaultGroupName);
    // Group nodes never move, so the target can be held across words instead of looked up.
    target_ = collection.FindGroup(kDefaultGroupName);
  }

  void Feed(std::string_view piece) {
    if (!carry_.empty() || skipping_) {
      size_t end = 0;
      while (end < piece.size() && !IsWordSpace(static_cast<unsigned char>(piece[end]))) ++end;
      if (!skipping_) carry_.append(piece.substr(0, end));
      // A word longer than the reader takes is skipped whole.
      if (carry_.size() > kMaxWordLength) {
        carry_.clear();
        SkipLongWord();
      }
      if (end == piece.size()) return;
      ReadWords(carry_);
      carry_.clear();
      skipping_ = false;
      piece.remove_prefix(end);
    }
    size_t complete = piece.size();
    while (complete > 0 && !IsWordSpace(static_cast<unsigned char>(piece[complete - 1])))
      --complete;
    ReadWords(piece.substr(0, complete));
    const std::string_view open_word = piece.substr(complete);
    if (open_word.size() > kMaxWordLength) {
      SkipLongWord();
    } else {
      carry_.assign(open_word);
    }
  }

  void Finish() {
    ReadWords(carry_);
    carry_.clear();
  }

  // Whether the reader left out content it could not read: a word holding control bytes (NUL,
  // binary data), a word longer than the format allows, or more skipped words than a hand edit
  // explains.
  bool SkippedUnreadContent() const { return unread_; }

 private:
  void SkipLongWord() {
    if (!skipping_) unread_ = true;
    skipping_ = true;
  }

  void SkipWord(std::string_view word) {
    const bool control = std::any_of(word.begin(), word.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return byte < 0x20 || byte == 0x7F;
    });
    if (control || ++skipped_words_ > kHandEditSkippedWords) unread_ = true;
  }

  void ReadWords(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
      while (pos < text.size() && IsWordSpace(static_cast<unsigned char>(text[pos]))) ++pos;
      if (AppendWrittenColors(text, pos, buffer_, *target_)) continue;
      const size_t start = pos;
      while (pos < text.size() && !IsWordSpace(static_cast<unsigned char>(text[pos]))) ++pos;
      if (pos == start) continue;
      if (pos - start > kMaxWordLength) {
        unread_ = true;
        continue;
      }
      const std::string_view word = text.substr(start, pos - start);
      if (const std::optional<std::string_view> name = GroupHeaderName(word)) {
        if (!name->empty()) target_ = &collection_.FindOrCreateGroup(*name);
      } else if (RgbColor rgb; ParseWebColor(word, rgb)) {
        target_->Append(rgb.Value());
      } else {
        SkipWord(word);
      }
    }
  }

  ColorCollection& collection_;
  ColorGroup* target_ = nullptr;
  // Room for the colours of most groups at once, so that a group is appended in few pieces.
  std::vector<ColorValue> buffer_;
  std::string carry_;
  bool skipping_ = false;
  size_t skipped_words_ = 0;
  bool unread_ = false;
};

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// Turns a file's bytes into GBK text piece by piece. The byte-order mark at its start decides
// the form: UTF-16 (either byte order) is converted unit by unit through code page 936, as the
// settings file is, so a character beyond the BMP becomes two; a UTF-8 mark is dropped (the
// text after it is taken as it is); anything else is GBK already and passed on untouched.
class CollectionTextDecoder {
 public:
  explicit CollectionTextDecoder(const std::function<void(std::string_view)>& text) : text_(text) {}

  void Feed(std::string_view bytes) {
    if (form_ == Form::kUndecided) {
      const size_t take = std::min(bytes.size(), kUtf8Bom.size() - start_.size());
      start_.append(bytes.substr(0, take));
      bytes.remove_prefix(take);
      if (start_.size() < kUtf8Bom.size()) return;
      Decide();
    }
    if (form_ == Form::kGbk) {
      if (!bytes.empty()) text_(bytes);
    } else {
      Convert(bytes);
    }
  }

  void Finish() {
    if (form_ == Form::kUndecided) Decide();
    if (odd_byte_) lost_ = true;
  }

  // A character GBK has not (made gbk::kReplacement), or a last byte that makes no unit.
  bool Lost() const { return lost_; }

 private:
  enum class Form { kUndecided, kGbk, kUtf16Le, kUtf16Be };

  // On the first three bytes, or fewer when the file is that short.
  void Decide() {
    const std::string start = std::move(start_);
    std::string_view rest = start;
    if (rest.starts_with(kUtf16LeBom) || rest.starts_with(kUtf16BeBom)) {
      form_ = rest.starts_with(kUtf16LeBom) ? Form::kUtf16Le : Form::kUtf16Be;
      rest.remove_prefix(kUtf16LeBom.size());
      Convert(rest);
      return;
    }
    form_ = Form::kGbk;
    if (rest.starts_with(kUtf8Bom)) rest.remove_prefix(kUtf8Bom.size());
    if (!rest.empty()) text_(rest);
  }

  void Convert(std::string_view bytes) {
    converted_.clear();
    const auto unit = [&](unsigned char first, unsigned char second) {
      const char32_t value =
          form_ == Form::kUtf16Be ? char32_t{first} << 8 | second : char32_t{second} << 8 | first;
      if (!gbk::AppendGbk(value, converted_)) lost_ = true;
    };
    size_t pos = 0;
    if (odd_byte_ && !bytes.empty()) {
      unit(*odd_byte_, static_cast<unsigned char>(bytes[0]));
      odd_byte_.reset();
      pos = 1;
    }
    for (; pos + 1 < bytes.size(); pos += 2) {
      unit(static_cast<unsigned char>(bytes[pos]), static_cast<unsigned char>(bytes[pos + 1]));
    }
    if (pos < bytes.size()) odd_byte_ = static_cast<unsigned char>(bytes[pos]);
    if (!converted_.empty()) text_(converted_);
  }

  const std::function<void(std::string_view)>& text_;
  Form form_ = Form::kUndecided;
  std::string start_;
  std::string converted_;
  std::optional<unsigned char> odd_byte_;
  bool lost_ = false;
};

}  // namespace

bool ReadCollectionText(const fs::Path& path, const std::function<void(std::string_view)>& text,
                        bool* lost) {
  CollectionTextDecoder decoder(text);
  const bool read = fs::ReadFilePieces(path, [&](std::string_view piece) { decoder.Feed(piece); });
  decoder.Finish();
  if (lost) *lost = decoder.Lost();
  return read;
}

CollectionFileLoad LoadCollectionFile(const fs::Path& path, ColorCollection& collection,
                                      bool* unreadContent) {
  // Nothing happens to the collection unless the file opens; an empty file still brings the
  // default group.
  std::optional<CollectionTextReader> reader;
  bool lost = false;
  const bool read = ReadCollectionText(
      path,
      [&](std::string_view piece) {
        if (!reader) reader.emplace(collection);
        reader->Feed(piece);
      },
      &lost);
  if (read && !reader) reader.emplace(collection);
  if (reader) reader->Finish();
  if (unreadContent) *unreadContent = lost || (reader && reader->SkippedUnreadContent());
  if (!read) {
    return fs::Exists(path) ? CollectionFileLoad::kUnreadable : CollectionFileLoad::kMissing;
  }
  return CollectionFileLoad::kLoaded;
}

void MergeCollectionText(std::string_view text, ColorCollection& collection) {
  CollectionTextReader reader(collection);
  reader.Feed(text);
  reader.Finish();
}

std::string SerializeCollection(const ColorCollection& collection) {
  size_t size = 0;
  collection.ForEachGroup([&](const ColorGroup& group) {
    size += group.Name().size() + 2 * kLineEnd.size() + 2 + group.Count() * (kWebColorLength + 1);
  });
  std::string text;
  text.reserve(size);
  collection.ForEachGroup([&](const ColorGroup& group) {
    text += '[';
    text += group.Name();
    text += ']';
    text += kLineEnd;
    bool first = true;
    for (const ColorValue color : group.Colors()) {
      if (!first) text += ' ';
      AppendWebColor(text, color);
      first = false;
    }
    text += kLineEnd;
  });
  return text;
}

PathMessage CollectionFileFailureText(const fs::Path& path) {
  return {"对不起，打开文件", path, "失败！"};
}

PathMessage SaveCollectionFile(const fs::Path& path, const ColorCollection& collection) {
  if (fs::WriteFileReplacing(path, SerializeCollection(collection))) return {};
  return CollectionFileFailureText(path);
}

}  // namespace tintara
