// TALOBUCH's commands that keys, controls and menu items share; the others
// are called where they are bound.
#pragma once

#include "shell/talobuch.h"

namespace shell {

void quit(Talobuch& t);
void loadAccount(Talobuch& t);
void saveAccount(Talobuch& t);
void enterCredit(Talobuch& t);
void enterDebit(Talobuch& t);
void cancelBooking(Talobuch& t);
void changeBooking(Talobuch& t);
void openSettings(Talobuch& t);
void openColours(Talobuch& t);
void calculator(Talobuch& t);
void calendar(Talobuch& t);
void showTalobuchInfo(Talobuch& t);
void openStatement(Talobuch& t);
void openGraph(Talobuch& t);
void printBooking(Talobuch& t);
void openFilter(Talobuch& t);
void turnFilterOver(Talobuch& t);
void filterOn(Talobuch& t);
void filterOff(Talobuch& t);
void resetFilter(Talobuch& t);
void openList(Talobuch& t);
void openMasterData(Talobuch& t);
void openTools(Talobuch& t);

}  // namespace shell
