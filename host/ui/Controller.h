#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "host/ui/Widget.h"

namespace NkHost {

/// Switches a panel between pages. Of the widgets that its pages name, only the selected page's are visible.
class Controller final : public Object {
 public:
  using Page = std::vector<Handle<Widget>>;

  explicit Controller(std::vector<Page> pages) : m_Pages(std::move(pages)) {}

  /// Throws std::out_of_range.
  void SelectPage(std::size_t index) {
    const Page& selected = m_Pages.at(index);
    for (const Page& page : m_Pages) {
      for (const Handle<Widget>& widget : page) widget->visible = false;
    }
    for (const Handle<Widget>& widget : selected) widget->visible = true;
  }

 private:
  std::vector<Page> m_Pages;
};

}  // namespace NkHost
