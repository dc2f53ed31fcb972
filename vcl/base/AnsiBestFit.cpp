#include "vcl/base/AnsiBestFit.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// Characters from `first` on, one byte each: the look-alike, or '?' where there is none. Bytes of
// the code page outside ASCII are written in octal, which no letter after them can lengthen.
struct Row {
  char32_t first;
  std::string_view bytes;
};

// In code point order. Œ, œ, Š, š, Ÿ, Ž, ž are the code page's own.
constexpr Row kRows[] = {
    // Latin Extended-A: mostly the letter without its mark.
    {0x0100,
     "AaAaAaCcCcCcCcDd"             // Ā ā Ă ă Ą ą Ć ć Ĉ ĉ Ċ ċ Č č Ď ď
     "\320dEeEeEeEeEeGgGg"          // Đ (as Ð) đ Ē ē Ĕ ĕ Ė ė Ę ę Ě ě Ĝ ĝ Ğ ğ
     "GgGgHhHhIiIiIiIi"             // Ġ ġ Ģ ģ Ĥ ĥ Ħ ħ Ĩ ĩ Ī ī Ĭ ĭ Į į
     "Ii??JjKk?LlLlLl?"             // İ ı Ĳ ĳ Ĵ ĵ Ķ ķ ĸ Ĺ ĺ Ļ ļ Ľ ľ Ŀ
     "?LlNnNnNn???OoOo"             // ŀ Ł ł Ń ń Ņ ņ Ň ň ŉ Ŋ ŋ Ō ō Ŏ ŏ
     "Oo\214\234RrRrRrSsSsSs"       // Ő ő Œ œ Ŕ ŕ Ŗ ŗ Ř ř Ś ś Ŝ ŝ Ş ş
     "\212\232TtTtTtUuUuUuUu"       // Š š Ţ ţ Ť ť Ŧ ŧ Ũ ũ Ū ū Ŭ ŭ Ů ů
     "UuUuWwYy\237ZzZz\216\236?"},  // Ű ű Ų ų Ŵ ŵ Ŷ ŷ Ÿ Ź ź Ż ż Ž ž ſ
    // Latin Extended-B.
    {0x0180, "b"},
    {0x0189, "\320"},  // Ɖ as Ð
    {0x0191, "\203"},  // Ƒ as ƒ
    {0x0197, "I"},
    {0x019A, "l"},
    {0x019F, "OOo"},  // Ɵ Ơ ơ
    {0x01AB, "t"},
    {0x01AE, "TUu"},  // Ʈ Ư ư
    {0x01B6, "z"},
    {0x01C0, "|"},
    {0x01C3, "!"},
    {0x01CD, "AaIiOoUuUuUuUuUu"},  // Ǎ ǎ Ǐ ǐ Ǒ ǒ Ǔ ǔ Ǖ ǖ Ǘ ǘ Ǚ ǚ Ǜ ǜ
    {0x01DE, "Aa"},                // Ǟ ǟ
    {0x01E4, "GgGgKkOoOo"},        // Ǥ ǥ Ǧ ǧ Ǩ ǩ Ǫ ǫ Ǭ ǭ
    {0x01F0, "j"},
    {0x0261, "g"},
    // Spacing modifiers and combining marks: the code page's own accents where it has them.
    {0x02B9, "'\""},  // ʹ ʺ
    {0x02BC, "'"},
    {0x02C4, "^"},
    {0x02C8, "'\257\264`"},  // ˈ ˉ ˊ ˋ
    {0x02CD, "_"},
    {0x02DA, "\260"},                        // ˚
    {0x0300, "`\264^~\257\257??\250?\260"},  // ̀ ́ ̂ ̃ ̄ ̅ ̆ ̇ ̈ ̉ ̊
    {0x030E, "\""},
    {0x0327, "\270"},  // ̧
    {0x0331, "__"},
    {0x037E, ";"},
    // Greek, as the letters they look like.
    {0x0393, "G"},
    {0x0398, "T"},
    {0x03A3, "S"},
    {0x03A6, "F"},
    {0x03A9, "O"},
    {0x03B1, "a\337?de"},  // α β (as ß) γ δ ε
    {0x03BC, "\265"},      // μ as µ
    {0x03C0, "p??st?f"},   // π ρ ς σ τ υ φ
    {0x04BB, "h"},
    {0x0589, ":"},
    {0x066A, "%"},
    // Punctuation, super- and subscripts, currency.
    {0x2000, "       "},  // the typographic spaces
    {0x2010, "--"},
    {0x2017, "="},
    {0x2024, "\267"},
    {0x2032, "'"},
    {0x2035, "`"},
    {0x2044, "/"},
    {0x2070, "\260"},
    {0x2074, "45678"},
    {0x207F, "n"},
    {0x2080, "0123456789"},
    {0x20A1, "\242"},
    {0x20A4, "\243"},
    {0x20A7, "P"},
    // Letter-like symbols.
    {0x2102, "C"},
    {0x2107, "E"},
    {0x210A, "gHHHh"},  // ℊ ℋ ℌ ℍ ℎ
    {0x2110, "IILl"},   // ℐ ℑ ℒ ℓ
    {0x2115, "N"},
    {0x2118, "PPQRRR"},  // ℘ ℙ ℚ ℛ ℜ ℝ
    {0x2124, "Z"},
    {0x2128, "Z"},
    {0x212A, "K\305BCeeEF?Mo"},  // K Å ℬ ℭ ℮ ℯ ℰ ℱ Ⅎ ℳ ℴ
    // Mathematics.
    {0x2205, "\330"},                 // ∅ as Ø
    {0x2212, "-\261?/\\*\260\267v"},  // − ∓ ∔ ∕ ∖ ∗ ∘ ∙ √
    {0x221E, "8"},
    {0x2223, "|"},
    {0x2229, "n"},
    {0x2236, ":"},
    {0x223C, "~"},
    {0x2248, "\230"},  // ≈ as ˜
    {0x2261, "="},
    {0x2264, "=="},
    {0x226A, "\253\273"},  // ≪ ≫
    {0x22C5, "\267"},
    {0x2302, "\246^"},
    {0x2310, "\254"},
    {0x2320, "()"},
    {0x2329, "<>"},
    // Box drawing and blocks: corners as +, lines as - and ¦.
    {0x2500, "-"},
    {0x2502, "\246"},
    {0x250C, "+"},
    {0x2510, "+"},
    {0x2514, "+"},
    {0x2518, "+"},
    {0x251C, "+"},
    {0x2524, "\246"},
    {0x252C, "-"},
    {0x2534, "-"},
    {0x253C, "+"},
    {0x2550, "-\246++++++++++++\246\246\246\246\246\246------+++"},  // ═ ║ ╒ ... ╬
    {0x2580, "\257"},
    {0x2584, "_"},
    {0x2588, "\246"},
    {0x258C, "\246"},
    {0x2590, "\246\246\246\246"},
    {0x25A0, "\246"},
    {0x263C, "\244"},
    {0x2758, "|"},
    // CJK punctuation.
    {0x3000, " "},
    {0x3008, "<>\253\273"},  // 〈 〉 《 》
    {0x301A, "[]"},
    {0x30FB, "\267"},
};

constexpr bool InOrder() {
  for (std::size_t i = 1; i < std::size(kRows); ++i)
    if (kRows[i].first < kRows[i - 1].first + kRows[i - 1].bytes.size()) return false;
  return true;
}
static_assert(InOrder());

}  // namespace

std::optional<unsigned char> AnsiBestFit(char32_t cp) {
  // Full-width forms: the ASCII character they widen.
  if (cp >= 0xFF01 && cp <= 0xFF5E) return static_cast<unsigned char>(cp - 0xFF01 + '!');
  const auto after = std::upper_bound(std::begin(kRows), std::end(kRows), cp,
                                      [](char32_t c, const Row& r) { return c < r.first; });
  if (after == std::begin(kRows)) return std::nullopt;
  const Row& row = *std::prev(after);
  if (cp - row.first >= row.bytes.size()) return std::nullopt;
  const auto byte = static_cast<unsigned char>(row.bytes[cp - row.first]);
  if (byte == '?') return std::nullopt;
  return byte;
}
