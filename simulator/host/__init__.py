"""The stand-ins for the host, the menu plug-in and the optional plug-ins."""
