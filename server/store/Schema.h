#pragma once

#include "store/Database.h"

namespace qxs::store {

// Creates the tables and indexes a fresh database needs; harmless on an existing one.
void CreateSchema(Connection& conn);

}  // namespace qxs::store
