"""A simulated receiver: a strict stand-in for the host, in a sandbox of its own."""
