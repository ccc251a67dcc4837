LightingSet "Dirty"
 suncolor 1x2.a5 +7.-3 0x1F.1e3
 ambientcolor .5 ..6 7..
 terrainambientcolor 1,5 2;3 	4.4
 suninclination 4 5. .6
 sunrotation 1.1 2.2 3.3
