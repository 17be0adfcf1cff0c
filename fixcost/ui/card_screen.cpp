/*
 * Draws the card form and fills it. drawCardForm paints the fixed parts and leaves the fields
 * empty; showCurrentCard and clearCardFields repaint only the boxes, taking their places from
 * cardFields and the two counter rectangles. No state is kept here: the values shown come from the
 * CardList passed in.
 */
#include "fixcost/ui/card_screen.h"

#include <cstdio>
#include <optional>

#include "fixcost/ui/card_form.h"
#include "platform/cp437.h"
#include "program/logo.h"
#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"

namespace fixcost {

using namespace toolkit;

namespace {

struct Label {
  Rect box;
  std::string_view text;
};

// Each label shares its upper and lower edge with the field box it describes, so a row moved here
// must be moved in the form table too.
constexpr Label kLabels[] = {
    {{20, 40, 110, 60}, "KARTE NR"},
    {{180, 40, 230, 60}, "VON"},
    {{20, 90, 290, 110}, "VERWENDUNGS / BUCHUNGSTEXT"},
    {{20, 120, 290, 140}, "VERTRAGSNUMMER / BEZEICHNUNG"},
    {{30, 170, 110, 190}, "NAME"},
    {{30, 195, 110, 215}, "STRASSE"},
    {{30, 220, 110, 240}, "POSTFACH"},
    {{30, 245, 110, 265}, "PLZ ORT"},
    {{30, 290, 110, 310}, "BANK"},
    {{30, 315, 110, 335}, "BLZ"},
    {{30, 340, 110, 360}, "KONTO NR"},
    {{20, 390, 210, 410}, "TAG DER ERSTEN ZAHLUNG"},
    {{20, 415, 210, 435}, "AUTOMATISCHE BUCHUNG"},
    {{400, 390, 480, 410}, "BETRAG"},
    {{400, 415, 480, 435}, "ZAHLBAR"},
    {{540, 415, 620, 435}, "PRO JAHR"},
};

std::string counterText(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", n);
  return text;
}

}  // namespace

void clearCardFields(Ui& ui) {
  drawSunkenField(ui, kNumberBox, "");
  drawSunkenField(ui, kOfBox, "");
  for (const CardField& f : cardFields()) drawSunkenField(ui, f.box, "");
}

void showCurrentCard(Ui& ui, const CardList& cards, bool hideMouse) {
  // The optional lets the hiding depend on hideMouse and still last until the function returns.
  std::optional<PointerHidden> hidden;
  if (hideMouse) hidden.emplace(ui);
  const FixedCostCard& card = *cards.current();
  drawSunkenField(ui, kNumberBox, counterText(cards.currentIndex()));
  drawSunkenField(ui, kOfBox, counterText(cards.count()));
  for (const CardField& f : cardFields()) drawSunkenField(ui, f.box, fieldText(card, f));
}

void drawCardForm(Ui& ui) {
  // The fill covers the whole form area, so it comes first; the panel must precede the labels and
  // headings that lie on it.
  fillRect(ui, kDesktop, {0, 0, 639, 459});
  drawWindow(ui, kTitleText, kTitleBar, {0, 0, 639, 20}, "TALOZYK");
  program::drawLogo(ui, 40, 2);
  drawPanel(ui, kPressed, kBlack, kPanelFace, {20, 150, 620, 380});
  for (const Label& l : kLabels) drawRaisedLabel(ui, l.box, l.text);
  writeText(ui, kBlack, 135, 158, "ZAHLUNGSEMPFÄNGER"_cp);
  writeText(ui, kBlack, 385, 158, "ZAHLUNGSPFLICHTIGER");
  clearCardFields(ui);
}

}  // namespace fixcost
