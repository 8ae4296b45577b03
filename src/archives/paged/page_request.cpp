/*
 * Turns a page number into request address bytes and records it in CurPageNo, by which
 * WriteCurPage later places the reply in the page file.
 */
#include "page_request.h"

#include "link/new_link.h"
#include "page_hooks.h"
#include "paged_state.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"

namespace archives {

// Page 4 becomes 0x8004, sent as 80 then 04. Page numbers must stay below 0x8000, or the set bit
// hides part of the number.
QByteArray PageAddressBytes(quint16 page) { return shell::WordToStrBE(page | 0x8000); }

QByteArray PageRequestAddress(shell::AppContext& ctx, quint16 page) {
  const PagedState& ps = ctx.Part<PagedState>();
  const auto& hooks = ctx.Part<PagedHooks>();
  if (hooks.LogScanLine) {
    const auto pad = [](int v, int w) { return QString::number(v).rightJustified(w, u'0'); };
    hooks.LogScanLine(QStringLiteral("strFl =") + pad(ps.ArcKindNewC, 2) + QStringLiteral("/strEEx=") +
                      pad(ps.ArcRowNewC, 2) + QStringLiteral("/curStr=") + pad(page, 4));
  }
  ctx.Part<devlink::NewLink>().CurPageNo = page;
  return PageAddressBytes(page);
}

}  // namespace archives
