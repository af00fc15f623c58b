/*
 * Builds all the table repositories from one context, so they share a database, which must outlive
 * them, and the same clock and id maker.
 */
#include "storage/repositories.h"

namespace gw {

Repositories::Repositories(Database& database, Clock clock, IdMaker ids)
    : Repositories(RepoContext{&database, std::move(clock), std::move(ids)}) {}

Repositories::Repositories(const RepoContext& ctx)
    : db(*ctx.db), projects(ctx), tasks(ctx), habits(ctx), habitLogs(ctx), dayPlans(ctx),
      blocks(ctx), parking(ctx), events(ctx), settings(ctx), now(ctx.now), makeId(ctx.makeId) {}

} // namespace gw
