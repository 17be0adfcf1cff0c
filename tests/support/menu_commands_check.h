// The check that walks a program's menu: every item has its command, and no
// title has more items than the drop-down has slots.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

#include "program/menu_commands.h"

template <class Context>
void expectEveryItemHasACommand(const program::CommandMenu<Context>& menu) {
  ASSERT_FALSE(menu.titles().empty());
  for (const auto& title : menu.titles()) {
    EXPECT_LE(title.items.size(), static_cast<std::size_t>(toolkit::kMenuSlots)) << title.title;
    for (const auto& item : title.items) EXPECT_NE(item.command, nullptr) << title.title << " " << item.text;
  }
}
