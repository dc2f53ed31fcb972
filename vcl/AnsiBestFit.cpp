#include "vcl/AnsiBestFit.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// U+0100-U+017F, Latin Extended-A, one byte per character: mostly the letter without its mark;
// '?' where Windows has none. Œ, œ, Š, š, Ÿ, Ž, ž are the code page's own.
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDd"        // Ā ā Ă ă Ą ą Ć ć Ĉ ĉ Ċ ċ Č č Ď ď
    "\320dEeEeEeEeEeGgGg"     // Đ (as Ð, octal 320) đ Ē ē Ĕ ĕ Ė ė Ę ę Ě ě Ĝ ĝ Ğ ğ
    "GgGgHhHhIiIiIiIi"        // Ġ ġ Ģ ģ Ĥ ĥ Ħ ħ Ĩ ĩ Ī ī Ĭ ĭ Į į
    "Ii??JjKk?LlLlLl?"        // İ ı Ĳ ĳ Ĵ ĵ Ķ ķ ĸ Ĺ ĺ Ļ ļ Ľ ľ Ŀ
    "?LlNnNnNn???OoOo"        // ŀ Ł ł Ń ń Ņ ņ Ň ň ŉ Ŋ ŋ Ō ō Ŏ ŏ
    "Oo\x8C\x9CRrRrRrSsSsSs"  // Ő ő Œ œ Ŕ ŕ Ŗ ŗ Ř ř Ś ś Ŝ ŝ Ş ş
    "\x8A\x9ATtTtTtUuUuUuUu"  // Š š Ţ ţ Ť ť Ŧ ŧ Ũ ũ Ū ū Ŭ ŭ Ů ů
    "UuUuWwYy\x9FZzZz\x8E\x9E?";  // Ű ű Ų ų Ŵ ŵ Ŷ ŷ Ÿ Ź ź Ż ż Ž ž ſ

struct Fit {
  char32_t cp;
  unsigned char byte;
};

// Other look-alikes, in code point order.
constexpr Fit kOthers[] = {
    {0x0180, 'b'},  {0x0197, 'I'},  {0x01AB, 't'},  {0x01AE, 'T'},  {0x01AF, 'U'},  // ƀ Ɨ ƫ Ʈ Ư
    {0x01B0, 'u'},  {0x01B6, 'z'},  {0x01CD, 'A'},  {0x01CE, 'a'},  {0x01CF, 'I'},  // ư ƶ Ǎ ǎ Ǐ
    {0x01D0, 'i'},  {0x01D1, 'O'},  {0x01D2, 'o'},  {0x01D3, 'U'},  {0x01D4, 'u'},  // ǐ Ǒ ǒ Ǔ ǔ
    {0x01E4, 'G'},  {0x01E5, 'g'},  {0x01E6, 'G'},  {0x01E7, 'g'},  {0x01E8, 'K'},  // Ǥ ǥ Ǧ ǧ Ǩ
    {0x01E9, 'k'},  {0x01EA, 'O'},  {0x01EB, 'o'},  {0x01EC, 'O'},  {0x01ED, 'o'},  // ǩ Ǫ ǫ Ǭ ǭ
    {0x01F0, 'j'},  {0x02B9, '\''}, {0x02BA, '"'},  {0x02BC, '\''}, {0x02C4, '^'},  // ǰ ʹ ʺ ʼ ˄
    {0x02C8, '\''}, {0x02CB, '`'},  {0x02CD, '_'},  {0x0300, '`'},  {0x0302, '^'},  // ˈ ˋ ˍ ̀ ̂
    {0x0303, '~'},  {0x030E, '"'},  {0x0331, '_'},  {0x0332, '_'},                  // ̃ ̎ ̱ ̲
    {0x0393, 'G'},  {0x0398, 'T'},  {0x03A3, 'S'},  {0x03A6, 'F'},  {0x03A9, 'O'},  // Γ Θ Σ Φ Ω
    {0x03B1, 'a'},  {0x03B2, 0xDF}, {0x03B4, 'd'},  {0x03B5, 'e'},  {0x03BC, 0xB5},  // α β δ ε μ
    {0x03C0, 'p'},  {0x03C3, 's'},  {0x03C4, 't'},  {0x03C6, 'f'},                   // π σ τ φ
    {0x2000, ' '},  {0x2001, ' '},  {0x2002, ' '},  {0x2003, ' '},  {0x2004, ' '},  // spaces
    {0x2005, ' '},  {0x2006, ' '},  {0x2010, '-'},  {0x2011, '-'},  {0x2017, '='},  // ‐ ‑ ‗
    {0x2032, '\''}, {0x2035, '`'},  {0x2044, '/'},                                  // ′ ‵ ⁄
    {0x2102, 'C'},  {0x2107, 'E'},  {0x210A, 'g'},  {0x210B, 'H'},  {0x210C, 'H'},  // ℂ ℇ ℊ ℋ ℌ
    {0x210D, 'H'},  {0x210E, 'h'},  {0x2110, 'I'},  {0x2111, 'I'},  {0x2112, 'L'},  // ℍ ℎ ℐ ℑ ℒ
    {0x2113, 'l'},  {0x2115, 'N'},  {0x2118, 'P'},  {0x2119, 'P'},  {0x211A, 'Q'},  // ℓ ℕ ℘ ℙ ℚ
    {0x211B, 'R'},  {0x211C, 'R'},  {0x211D, 'R'},  {0x2124, 'Z'},  {0x212A, 'K'},  // ℛ ℜ ℝ ℤ K
    {0x212B, 0xC5}, {0x212C, 'B'},  {0x212D, 'C'},  {0x212E, 'e'},  {0x212F, 'e'},  // Å ℬ ℭ ℮ ℯ
    {0x2130, 'E'},  {0x2131, 'F'},  {0x2133, 'M'},  {0x2134, 'o'},  // ℰ ℱ ℳ ℴ
    {0x2212, '-'},  {0x2213, 0xB1}, {0x2215, '/'},  {0x2216, '\\'}, {0x2217, '*'},  // − ∓ ∕ ∖ ∗
    {0x2218, 0xB0}, {0x2219, 0xB7}, {0x221A, 'v'},  {0x221E, '8'},  {0x2223, '|'},  // ∘ ∙ √ ∞ ∣
    {0x2229, 'n'},  {0x2236, ':'},  {0x223C, '~'},  {0x2261, '='},  {0x2264, '='},  // ∩ ∶ ∼ ≡ ≤
    {0x2265, '='},  {0x226A, 0xAB}, {0x226B, 0xBB}, {0x22C5, 0xB7},  // ≥ ≪ ≫ ⋅
    {0x2500, '-'},  {0x2502, '|'},  {0x250C, '+'},  {0x2510, '+'},  {0x2514, '+'},  // ─ │ ┌ ┐ └
    {0x2518, '+'},  {0x251C, '+'},  {0x2524, '+'},  {0x252C, '+'},  {0x2534, '+'},  // ┘ ├ ┤ ┬ ┴
    {0x253C, '+'},  {0x2550, '='},  {0x2551, '|'},                                  // ┼ ═ ║
};

static_assert(kLatinExtendedA.size() == 0x80);
static_assert(std::is_sorted(std::begin(kOthers), std::end(kOthers),
                             [](const Fit& a, const Fit& b) { return a.cp < b.cp; }));

}  // namespace

std::optional<unsigned char> AnsiBestFit(char32_t cp) {
  if (cp >= 0x0100 && cp < 0x0180) {
    const auto byte = static_cast<unsigned char>(kLatinExtendedA[cp - 0x0100]);
    if (byte != '?') return byte;
    return std::nullopt;
  }
  // Full-width forms: the ASCII character they widen.
  if (cp >= 0xFF01 && cp <= 0xFF5E) return static_cast<unsigned char>(cp - 0xFF01 + '!');
  const auto found = std::lower_bound(std::begin(kOthers), std::end(kOthers), cp,
                                      [](const Fit& f, char32_t c) { return f.cp < c; });
  if (found != std::end(kOthers) && found->cp == cp) return found->byte;
  return std::nullopt;
}
