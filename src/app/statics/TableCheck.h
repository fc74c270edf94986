#pragma once

namespace Korvel::Statics {

/// Logs an error, with file and line, for each resource, locale key or row that a table names but that does not exist,
/// and for each text that lacks a language. It loads the tables if need be: call it before `Resources::LoadAll`, so
/// that the keys of captions are checked too.
void CheckTables();

}  // namespace Korvel::Statics
