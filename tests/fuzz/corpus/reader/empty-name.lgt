LightingSet ""
