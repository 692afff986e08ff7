/*
 * Reads one expression from the token stream, looking its names up in the scope, and leaves the
 * stream at the first token after it.
 */
#pragma once

#include "tools/compiler/expression.h"

class Scope;
class TokenStream;

Expression ParseExpression(TokenStream& tokens, const Scope& scope);
