#!/usr/bin/env bash
# Builds the game with its sample data and starts it.
exec bash "$(dirname "${BASH_SOURCE[0]}")/start.sh" Orvandel "$@"
