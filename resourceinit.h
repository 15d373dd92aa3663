/*
 * Declares the call that registers the program's Qt resources explicitly.
 */
#pragma once

void initZpResources();
