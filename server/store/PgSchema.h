#pragma once

#include "store/PgDatabase.h"

namespace qxs::store {

// The tables of Schema.cpp in PostgreSQL's types, made when missing.
void CreatePgSchema(PgConnection& conn);

}  // namespace qxs::store
