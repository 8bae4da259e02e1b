// The event log against its rules, in every mode. The first byte picks the
// mode; the rest are lines separated by '\n', appended one by one.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/control/EsemenyNaplo.h"
#include "core/control/Kepernyo.h"
#include "core/settings/Beallitasok.h"
#include "core/text/Szoveg.h"
#include "fuzz/Kovetel.h"

namespace {

// The pieces the view gathered since it was last asked, one per '\n'.
std::vector<std::string> Darabok(TNaploKep& nezet) {
  std::vector<std::string> darabok;
  for (std::size_t eleje = 0, vege; (vege = nezet.kimenet.find('\n', eleje)) != std::string::npos;
       eleje = vege + 1)
    darabok.push_back(nezet.kimenet.substr(eleje, vege - eleje));
  nezet.kimenet.clear();
  return darabok;
}

// The last character of a piece is a blank. A stray byte that starts no
// character belongs to the character before it, so it may follow the blank.
bool BlankkalVegzodik(std::string_view darab, std::size_t hossz) {
  return darab[BajtPozicio(darab, hossz - 1)] == ' ';
}

// Every piece but the last is a head: 95 characters, or 45 to 94 ending at
// a blank. The last is a short line.
void DarabokEllenoriz(const std::vector<std::string>& darabok, std::string_view sor) {
  Kovetel(!darabok.empty(), "a line left no piece");
  std::string osszefuzve;
  for (std::size_t i = 0; i < darabok.size(); ++i) {
    const std::size_t hossz = KarakterHossz(darabok[i]);
    Kovetel(hossz <= TEsemenyNaplo::cMaxHossz, "a piece is longer than 95 characters");
    if (i + 1 < darabok.size())
      Kovetel(hossz == TEsemenyNaplo::cMaxHossz ||
                  (hossz >= 45 && BlankkalVegzodik(darabok[i], hossz)),
              "a head is neither 95 characters nor broken at a blank from position 45 on");
    osszefuzve += darabok[i];
  }
  Kovetel(osszefuzve == sor, "the pieces do not make up the line");
}

void MegtartasEllenoriz(const TEsemenyNaplo& naplo, const TNaploKep& nezet,
                        const std::vector<std::string>& darabok, TNaploMod mod,
                        std::size_t osszesDarab) {
  const auto& sorok = naplo.Sorok();
  const std::size_t max = mod == nmOldal  ? TEsemenyNaplo::cOldalSor
                          : mod == nmSzaz ? TEsemenyNaplo::cSzazSor
                                          : osszesDarab;
  Kovetel(mod == nmOsszes ? sorok.size() == osszesDarab : sorok.size() <= max,
          "the log keeps the wrong number of lines");
  Kovetel(osszesDarab - nezet.elvetett == sorok.size(),
          "the view's dropped lines differ from the log's");
  const std::size_t ujak = std::min(sorok.size(), darabok.size());
  for (std::size_t i = 1; i <= ujak; ++i)
    Kovetel(sorok[sorok.size() - i] == darabok[darabok.size() - i],
            "the newest lines are not at the end");
  if (mod != nmOldal && sorok.size() > TEsemenyNaplo::cOldalSor)
    Kovetel(nezet.felsoSor == static_cast<int>(sorok.size() - TEsemenyNaplo::cOldalSor),
            "the view does not show the last 19 lines");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  if (meret == 0)
    return 0;
  const auto mod = static_cast<TNaploMod>(adat[0] % 3);
  TNaploKep nezet;
  nezet.gyujt = true;
  TEsemenyNaplo naplo(nezet);
  naplo.SetMod(mod);
  std::string_view maradek(reinterpret_cast<const char*>(adat + 1), meret - 1);
  std::size_t osszesDarab = 0;
  for (;;) {
    const std::size_t vege = maradek.find('\n');
    const std::string_view sor = maradek.substr(0, vege);
    naplo.AddEsemeny(sor);
    const std::vector<std::string> darabok = Darabok(nezet);
    DarabokEllenoriz(darabok, sor);
    osszesDarab += darabok.size();
    MegtartasEllenoriz(naplo, nezet, darabok, mod, osszesDarab);
    if (vege == std::string_view::npos)
      break;
    maradek.remove_prefix(vege + 1);
  }
  return 0;
}
