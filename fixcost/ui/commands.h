// TALOZYK's commands that keys, controls and menu entries share.
#pragma once

#include "fixcost/ui/talozyk.h"

namespace fixcost {

void quit(Talozyk& t);
void showTalozykInfo(Talozyk& t);
void showFirstCard(Talozyk& t);
void showLastCard(Talozyk& t);
void showNextCard(Talozyk& t);
void showPreviousCard(Talozyk& t);
void newCard(Talozyk& t);
void changeAllFields(Talozyk& t);
void changeFieldUnderPointer(Talozyk& t);
void deleteCurrentCard(Talozyk& t);
void bookCards(Talozyk& t);
// Prints the current card after the question, with a form feed when that
// option is on.
void printCard(Talozyk& t);

}  // namespace fixcost
