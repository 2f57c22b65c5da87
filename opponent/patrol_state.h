#pragma once
// A state of the body's animation graph with no code of its own.
class PatrolState {};
