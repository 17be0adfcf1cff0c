/*
 * Joins the shared labels of the key legend with those a program adds. The added ones follow in
 * the order given, and a letter present in both lists stays in twice.
 */
#include "program/legend_labels.h"

namespace program {

namespace {

constexpr toolkit::LegendLabel kSharedLabels[] = {
    {'1', "TASTE F1"},       {'2', "TASTE F2"},         {'3', "TASTE F3"},  {'4', "TASTE F4"},
    {'E', "CTRL-E EDIT"},    {'L', "CTRL-L LADEN"},     {'M', "F10 MENUE"}, {'P', "CTRL-D DRUCKEN"},
    {'R', "CTRL-R RECHNER"}, {'S', "CTRL-S SPEICHERN"}, {'X', "ESC EXIT"},
};

}  // namespace

std::vector<toolkit::LegendLabel> legendLabelsWith(std::initializer_list<toolkit::LegendLabel> own) {
  std::vector<toolkit::LegendLabel> labels(std::begin(kSharedLabels), std::end(kSharedLabels));
  labels.insert(labels.end(), own.begin(), own.end());
  return labels;
}

}  // namespace program
